#pragma once
// The built data set's Ogg Vorbis files decoded for measuring.
#include <string>
#include <vector>

struct DecodedSound {
  int rate = 0;
  std::vector<float> stereo;  // interleaved; empty when the file does not decode
};

// Up to maxSeconds; a mono file is doubled to both sides.
DecodedSound DecodeOgg(const std::string& path, double maxSeconds = 1e9);

// Both sides averaged.
std::vector<float> Mono(const std::vector<float>& stereo);
