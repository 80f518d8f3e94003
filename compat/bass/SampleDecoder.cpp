#include "compat/bass/SampleDecoder.h"

#include <algorithm>
#include <system_error>

std::shared_ptr<std::vector<float>> DecodeWhole(cResampler& resampler)
{
    // Sized once from the length the stream gives, so no frame is copied again; one frame more,
    // so the read that finds the end needs no room of its own.
    const size_t kChunk = 4096;
    const size_t expected = std::min(resampler.ExpectedFrames(), kMaxSampleFrames);
    auto pcm = std::make_shared<std::vector<float>>((expected + 1) * 2);
    size_t frames = 0;
    for (;;)
    {
        if (frames > kMaxSampleFrames)
            return nullptr;
        if (frames == pcm->size() / 2)
            pcm->resize(std::max(pcm->size() * 2, (frames + kChunk) * 2));
        const size_t room = pcm->size() / 2 - frames;
        const int asked = static_cast<int>(std::min(room, kMaxSampleFrames + 1 - frames));
        const int got = resampler.Read(pcm->data() + frames * 2, asked);
        frames += static_cast<size_t>(got);
        if (got < asked)
            break;
    }
    pcm->resize(frames * 2);
    return pcm;
}

std::shared_future<cSamplePcm> DecodeApart(std::shared_ptr<const std::vector<uint8_t>> file,
                                           std::shared_ptr<cResampler> resampler)
{
    try
    {
        return std::async(std::launch::async,
                          [file, resampler]() mutable -> cSamplePcm {
                              std::shared_ptr<std::vector<float>> pcm = DecodeWhole(*resampler);
                              // The task lives as long as the sample's future: the decoder and
                              // the file go now, the source before the memory it reads.
                              resampler.reset();
                              file.reset();
                              if (!pcm)
                                  return std::make_shared<const std::vector<float>>();
                              return pcm;
                          })
            .share();
    }
    catch (const std::system_error&)
    {
        return {};
    }
}
