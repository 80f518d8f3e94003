#pragma once
#include <string>
#include <vector>

namespace datagen {

constexpr int kSampleRate = 44100;

// Interleaved stereo samples in [-1, 1], encoded as Ogg Vorbis (VBR); false when writing fails.
bool WriteOgg(const std::string& path, const std::vector<float>& stereo, float quality = 0.1f);

}  // namespace datagen
