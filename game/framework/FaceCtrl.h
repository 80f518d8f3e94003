#pragma once
// A speaker's face in the talk window: two still sprites and one looping animation.

#include "game/framework/FrameCounter.h"
#include "game/framework/RectCtrl.h"
#include "game/framework/SpriteInfo.h"

#include <string>

class cFaceCtrl : public cRectCtrl
{
public:
    using cRectCtrl::cRectCtrl;

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    const char* GetClassName() const override { return "cFaceCtrl"; }

    virtual void SetFace(const std::string& base, const std::string& overlay,
                         const std::string& animated);
    // All three sprites are there.
    virtual bool HasFace() const;
    // The face of the one who listens is drawn smaller and darker, so that the speaker
    // stands out.
    void SetListening(bool listening) { m_listening = listening; }
    bool IsListening() const { return m_listening; }

    const cFrameCounter& GetCounter() const { return m_counter; }

private:
    cSpriteInfoEx m_base;
    cSpriteInfoEx m_overlay;
    cSpriteInfoEx m_animated;
    cFrameCounter m_counter;
    bool m_listening = false;
};

// Marks the file textures of three sprites wanted, so that the level's loading brings them in.
void RequestFaceTextures(const std::string& base, const std::string& overlay,
                         const std::string& animated);
