/*
 * Reads Ogg Vorbis through vorbisfile into interleaved stereo floats, and averages such pairs into
 * one channel.
 */
#include "OggDecode.h"

#include <vorbis/vorbisfile.h>

DecodedSound DecodeOgg(const std::string& path, double maxSeconds) {
  DecodedSound sound;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return sound;
  const vorbis_info* info = ov_info(&file, -1);
  sound.rate = int(info->rate);
  // Counts floats, not frames: 10 s at 44100 Hz is 882000.
  const size_t limit = size_t(maxSeconds * sound.rate) * 2;
  int section = 0;
  float** pcm = nullptr;
  long frames = 0;
  while (sound.stereo.size() < limit && (frames = ov_read_float(&file, &pcm, 4096, &section)) > 0)
    for (long i = 0; i < frames; ++i) {
      sound.stereo.push_back(pcm[0][i]);
      sound.stereo.push_back(pcm[info->channels > 1 ? 1 : 0][i]);
    }
  ov_clear(&file);
  // The last block read can overshoot the limit, which is even, so the cut keeps left and right
  // paired.
  if (sound.stereo.size() > limit) sound.stereo.resize(limit);
  return sound;
}

std::vector<float> Mono(const std::vector<float>& stereo) {
  std::vector<float> mono(stereo.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo[i * 2] + stereo[i * 2 + 1]);
  return mono;
}
