#pragma once
// A sample's frames decoded whole, at the mixer's rate as interleaved stereo: on the caller's
// thread, or on a thread of its own so that loading returns while the decoder works.

#include "compat/bass/Resampler.h"

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

using cSamplePcm = std::shared_ptr<const std::vector<float>>;

// An effect longer than this is refused rather than decoded into memory.
constexpr size_t kMaxSampleFrames = 180u * cResampler::kOutputRate;

// Null when the source is longer than a sample may be.
std::shared_ptr<std::vector<float>> DecodeWhole(cResampler& resampler);

// Decodes apart; file is the memory the source reads, kept until the decoder ends. A source that
// turns out longer than a sample may be gives no frames. An invalid future when no thread could
// be started: the caller decodes itself.
std::shared_future<cSamplePcm> DecodeApart(std::shared_ptr<const std::vector<uint8_t>> file,
                                           std::shared_ptr<cResampler> resampler);
