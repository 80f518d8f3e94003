#pragma once
// A tracker module played through libopenmpt, always at 44,100 Hz stereo.

#include "compat/bass/PcmSource.h"

struct openmpt_module;

class cModuleSource : public cPcmSource
{
public:
    static const int kRate = 44100;

    // Null when libopenmpt does not take the data; the library keeps its own copy.
    static std::unique_ptr<cModuleSource> Open(const uint8_t* data, size_t size);
    ~cModuleSource() override;

    int Rate() const override { return kRate; }
    int Channels() const override { return 2; }
    int Read(float* out, int frames) override;
    bool Rewind() override;
    int GetOrder() override;
    bool SetOrder(int order, int row) override;

private:
    explicit cModuleSource(openmpt_module* module) : m_module(module) {}

    openmpt_module* m_module;
};
