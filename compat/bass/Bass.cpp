/*
 * Answers the BASS calls by working on one shared mixer under its lock and leaving the outcome in
 * a per-thread error code. A load checks the caller's memory, opens a decoder and a resampler over
 * it, and hands the mixer a sample or a channel whose handle the caller gets back. A sample may
 * still be decoding when its handle is returned, so the calls that need its frames wait for them
 * first. BASS_Init has to succeed before anything can be loaded. The device is opened, paused and
 * closed outside the mixer's lock, because its callback takes that lock on the audio thread.
 */
#include "compat/bass/Bass.h"

#include "compat/bass/BassDevice.h"
#include "compat/bass/BassMemoryOutput.h"
#include "compat/bass/BassMixer.h"
#include "compat/bass/SampleDecoder.h"

#include <algorithm>

namespace
{
const BOOL kYes = 1;
const BOOL kNo = 0;
const DWORD kFailed = static_cast<DWORD>(-1);

// One code per thread, so a failure on one thread cannot hide the result another is about to ask
// for. Success overwrites it too, and reading it does not reset it.
thread_local int t_error = BASS_OK;
// Looked at only while BASS_Init runs, so a change made after that waits for the next BASS_Init.
bool g_memoryOutput = false;
cBassDevice g_device;

// Passes the result through so a caller can record the error and return in one expression. T comes
// from the argument, which is why callers write HSAMPLE(0) and not a plain 0.
template <typename T>
T Fail(int error, T result)
{
    t_error = error;
    return result;
}

template <typename T>
T Succeed(T result)
{
    t_error = BASS_OK;
    return result;
}

// The calls below run with the mixer locked, so the audio thread sees whole changes.
struct cLocked
{
    // Declared before the guard, as members are initialised in this order and the guard needs the
    // mixer's mutex. The mutex is not recursive: a second cLocked on the same thread while one
    // lives would deadlock, so helpers that lock are called before the caller does.
    cBassMixer& mixer = BassMixer();
    std::lock_guard<std::mutex> guard{mixer.Lock()};
};

// Checks a caller's memory block and answers its first byte, or null with the reason in error.
// With offset 16 and length 100 the result points at byte 16 and the caller reads bytes 16 to 115.
const uint8_t* MemoryStart(BOOL mem, const void* file, QWORD offset, QWORD length, int& error)
{
    error = BASS_OK;
    if (!mem)
        error = BASS_ERROR_NOTFILE;
    else if (!file || length == 0)
        error = BASS_ERROR_ILLPARAM;
    return error == BASS_OK ? static_cast<const uint8_t*>(file) + offset : nullptr;
}

// Waits, without the lock, for a sample still decoding, and gives the mixer its frames.
void AwaitSample(HSAMPLE handle)
{
    std::shared_future<cSamplePcm> decoding;
    {
        cLocked locked;
        const cBassSample* sample = locked.mixer.FindSample(handle);
        if (!sample || !sample->decoding.valid())
            return;
        // A copy of the future keeps the result alive even if another thread frees the sample
        // during the wait.
        decoding = sample->decoding;
    }
    decoding.wait();
    cLocked locked;
    // The lock was given up while waiting, so the sample is looked up afresh: it may be gone, or
    // another waiter may have taken the frames already, which leaves the future invalid.
    cBassSample* sample = locked.mixer.FindSample(handle);
    if (sample && sample->decoding.valid())
    {
        try
        {
            // Does not block, as the future is ready by now, but it rethrows whatever the decoding
            // threw.
            sample->pcm = sample->decoding.get();
        }
        catch (const std::exception&)
        {
            // Out of memory on the decoder's thread: the sample stays silent, as an empty one.
            sample->pcm = std::make_shared<const std::vector<float>>();
        }
        // An invalid future marks the sample as decoded, so later calls return early.
        sample->decoding = {};
    }
}

// A handle of another kind counts as unknown, which keeps BASS_MusicFree from freeing a stream or
// a voice.
cBassChannel* FindChannelOfKind(cBassMixer& mixer, DWORD handle, eBassKind kind)
{
    cBassChannel* channel = mixer.FindChannel(handle);
    return channel && channel->GetKind() == kind ? channel : nullptr;
}
}

BOOL BASS_Init(int device, DWORD, DWORD, void*, const void*)
{
    {
        cLocked locked;
        if (locked.mixer.IsInitialised())
            return Fail(BASS_ERROR_ALREADY, kNo);
        if (device != -1)
            return Fail(BASS_ERROR_DEVICE, kNo);
        // A pause from an earlier session would otherwise carry over, since Clear does not lift
        // it.
        locked.mixer.SetPaused(false);
        // Set before the device opens, so a second caller gets BASS_ERROR_ALREADY instead of
        // opening it too. It is taken back below if opening fails.
        locked.mixer.SetInitialised(true);
    }
    if (g_memoryOutput)
        return Succeed(kYes);
    // Called without the lock because Open starts the device, and from then on the callback may be
    // waiting for the mixer.
    const int error = g_device.Open();
    if (error != BASS_OK)
    {
        cLocked locked;
        locked.mixer.SetInitialised(false);
        return Fail(error, kNo);
    }
    return Succeed(kYes);
}

BOOL BASS_Free()
{
    {
        cLocked locked;
        if (!locked.mixer.IsInitialised())
            return Fail(BASS_ERROR_INIT, kNo);
    }
    // Closed first and without the lock: closing waits for a running callback, which may itself be
    // waiting for the mixer. Only then is there no audio thread left to use what Clear destroys.
    g_device.Close();
    cLocked locked;
    locked.mixer.Clear();
    locked.mixer.SetInitialised(false);
    return Succeed(kYes);
}

// Pauses in two places. The mixer's flag is what silences memory output, where no device is open;
// the device's pause stops the callback.
static BOOL SetOutputPaused(bool paused)
{
    {
        cLocked locked;
        if (!locked.mixer.IsInitialised())
            return Fail(BASS_ERROR_INIT, kNo);
        locked.mixer.SetPaused(paused);
    }
    // SDL takes its own device lock here, which the mixing callback holds while it waits for
    // the mixer's: pausing under the mixer's lock would deadlock.
    g_device.SetPaused(paused);
    return Succeed(kYes);
}

BOOL BASS_Start()
{
    return SetOutputPaused(false);
}

BOOL BASS_Pause()
{
    return SetOutputPaused(true);
}

int BASS_ErrorGetCode()
{
    return t_error;
}

DWORD BASS_SetConfig(DWORD option, DWORD value)
{
    cLocked locked;
    if (!locked.mixer.SetVolume(option, value))
        return Fail(BASS_ERROR_ILLPARAM, kFailed);
    // The accepted value is at most 10000, so it cannot be mistaken for kFailed. The same holds
    // for BASS_GetConfig below.
    return Succeed(value);
}

DWORD BASS_GetConfig(DWORD option)
{
    cLocked locked;
    const DWORD value = locked.mixer.GetVolume(option);
    return value == kFailed ? Fail(BASS_ERROR_ILLPARAM, kFailed) : Succeed(value);
}

HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max,
                        DWORD flags)
{
    int error;
    const uint8_t* data = MemoryStart(mem, file, offset, length, error);
    if (!data)
        return Fail(error, HSAMPLE(0));
    // The range is checked before any decoding, so NewVoice can count on a maximum of at least one
    // voice.
    if (max < 1 || max > 65535)
        return Fail(BASS_ERROR_ILLPARAM, HSAMPLE(0));
    {
        // Locked for this check alone, and released before the slow work below.
        cLocked locked;
        if (!locked.mixer.IsInitialised())
            return Fail(BASS_ERROR_INIT, HSAMPLE(0));
    }
    // Decoding happens outside the lock so the output keeps running meanwhile. The source reads
    // a copy, as the caller may free its memory once the sample is loaded.
    auto copy = std::make_shared<const std::vector<uint8_t>>(data, data + length);
    std::unique_ptr<cPcmSource> source = OpenPcmSource(copy->data(), copy->size());
    if (!source)
        return Fail(BASS_ERROR_FILEFORM, HSAMPLE(0));
    auto resampler = std::make_shared<cResampler>(std::move(source));
    cBassSample sample;
    // Of a length known and allowed, the sample decodes while the caller goes on (a loading
    // screen shows its next frame); the calls that need its frames wait for them. Otherwise it
    // is decoded here, so that a sample too long or empty is refused.
    const size_t expected = resampler->ExpectedFrames();
    // Both the copy and the resampler are passed on, since the resampler reads the copied bytes
    // and they must live as long as the decode does.
    if (expected > 0 && expected <= kMaxSampleFrames)
        sample.decoding = DecodeApart(copy, resampler);
    // Also the way out when DecodeApart gives back no valid future: the sample is then decoded
    // here, on the caller's thread.
    if (!sample.decoding.valid())
    {
        std::shared_ptr<std::vector<float>> pcm = DecodeWhole(*resampler);
        if (!pcm)
            return Fail(BASS_ERROR_MEM, HSAMPLE(0));
        if (pcm->empty())
            return Fail(BASS_ERROR_EMPTY, HSAMPLE(0));
        sample.pcm = std::move(pcm);
    }
    sample.max = max;
    // Other flags are dropped here, so BASS_SampleGetInfo reports just these three.
    sample.flags = flags & (BASS_SAMPLE_LOOP | BASS_SAMPLE_3D | BASS_SAMPLE_OVER_POS);
    cLocked locked;
    return Succeed(locked.mixer.AddSample(std::move(sample)));
}

// Shared by modules and streams. data is what the decoder reads: a module passes a pointer into
// copy, a stream passes the caller's memory and an empty copy. The new channel stays silent until
// BASS_ChannelPlay.
static DWORD CreateChannel(eBassKind kind, std::vector<uint8_t> copy, const uint8_t* data,
                           size_t length, DWORD flags)
{
    {
        cLocked locked;
        if (!locked.mixer.IsInitialised())
            return Fail(BASS_ERROR_INIT, DWORD(0));
    }
    std::unique_ptr<cPcmSource> source = OpenPcmSource(data, length);
    if (!source)
        return Fail(BASS_ERROR_FILEFORM, DWORD(0));
    // The copy moves into the channel together with the source that reads it, so the bytes last as
    // long as their reader. Only the loop flag is kept.
    auto channel = std::make_unique<cBassChannel>(
        kind, std::move(copy), std::make_unique<cResampler>(std::move(source)),
        flags & BASS_SAMPLE_LOOP);
    cLocked locked;
    return Succeed(locked.mixer.AddChannel(std::move(channel)));
}

HMUSIC BASS_MusicLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD flags,
                      DWORD)
{
    int error;
    const uint8_t* data = MemoryStart(mem, file, offset, length, error);
    if (!data)
        return Fail(error, HMUSIC(0));
    std::vector<uint8_t> copy(data, data + length);
    const uint8_t* own = copy.data();  // a moved vector keeps its storage
    return CreateChannel(BASS_KIND_MUSIC, std::move(copy), own, length, flags);
}

HSTREAM BASS_StreamCreateFile(BOOL mem, const void* file, QWORD offset, QWORD length,
                              DWORD flags)
{
    int error;
    const uint8_t* data = MemoryStart(mem, file, offset, length, error);
    if (!data)
        return Fail(error, HSTREAM(0));
    return CreateChannel(BASS_KIND_STREAM, {}, data, static_cast<size_t>(length), flags);
}

BOOL BASS_SampleFree(HSAMPLE handle)
{
    // A sample still decoding is waited for here, after the lock: inside it the output and
    // every other call would stall until the decode ended.
    std::shared_future<cSamplePcm> decoding;
    {
        cLocked locked;
        cBassSample* sample = locked.mixer.FindSample(handle);
        if (!sample)
            return Fail(BASS_ERROR_HANDLE, kNo);
        // Taken out of the sample so that RemoveSample, under the lock, has no pending decode to
        // wait for.
        decoding = std::move(sample->decoding);
        locked.mixer.RemoveSample(handle);
    }
    return Succeed(kYes);
}

static BOOL FreeChannel(DWORD handle, eBassKind kind)
{
    cLocked locked;
    if (!FindChannelOfKind(locked.mixer, handle, kind))
        return Fail(BASS_ERROR_HANDLE, kNo);
    locked.mixer.RemoveChannel(handle);
    return Succeed(kYes);
}

BOOL BASS_MusicFree(HMUSIC handle)
{
    return FreeChannel(handle, BASS_KIND_MUSIC);
}

BOOL BASS_StreamFree(HSTREAM handle)
{
    return FreeChannel(handle, BASS_KIND_STREAM);
}

HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL)
{
    // A voice takes its own pointer to the frames when it is made, so they must be in place before
    // NewVoice runs.
    AwaitSample(handle);
    cLocked locked;
    if (!locked.mixer.FindSample(handle))
        return Fail(BASS_ERROR_HANDLE, HCHANNEL(0));
    // The sample is known to exist here, so 0 can only mean that no voice is free.
    const HCHANNEL voice = locked.mixer.NewVoice(handle);
    return voice ? Succeed(voice) : Fail(BASS_ERROR_NOCHAN, HCHANNEL(0));
}

BOOL BASS_SampleGetInfo(HSAMPLE handle, BASS_SAMPLE* info)
{
    AwaitSample(handle);
    cLocked locked;
    const cBassSample* sample = locked.mixer.FindSample(handle);
    if (!sample)
        return Fail(BASS_ERROR_HANDLE, kNo);
    if (!info)
        return Fail(BASS_ERROR_ILLPARAM, kNo);
    // Rate and channel count describe the decoded frames, not the file that was loaded.
    info->freq = cResampler::kOutputRate;
    info->chans = 2;
    info->flags = sample->flags;
    // The vector counts single floats, two to a frame: one second is 88,200 floats, or 352,800
    // bytes.
    info->length = static_cast<DWORD>(sample->pcm->size() * sizeof(float));
    info->max = sample->max;
    return Succeed(kYes);
}

BOOL BASS_ChannelGetInfo(DWORD handle, BASS_CHANNELINFO* info)
{
    cLocked locked;
    const cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, kNo);
    if (!info)
        return Fail(BASS_ERROR_ILLPARAM, kNo);
    info->freq = cResampler::kOutputRate;
    info->chans = 2;
    info->flags = channel->GetFlags();
    // This is 0 for a stream or a module, which belongs to no sample.
    info->sample = channel->GetSample();
    return Succeed(kYes);
}

DWORD BASS_ChannelFlags(DWORD handle, DWORD flags, DWORD mask)
{
    cLocked locked;
    cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, kFailed);
    // Bits outside the loop flag are ignored in both arguments. A mask of 0 changes nothing and so
    // just reads the flags; flags 0 with mask BASS_SAMPLE_LOOP turns looping off.
    const DWORD changeable = mask & BASS_SAMPLE_LOOP;
    channel->SetFlags((channel->GetFlags() & ~changeable) | (flags & changeable));
    return Succeed(channel->GetFlags());
}

BOOL BASS_ChannelSet3DAttributes(DWORD handle, int, float, float, int, int, float)
{
    cLocked locked;
    return locked.mixer.FindChannel(handle) ? Succeed(kYes) : Fail(BASS_ERROR_HANDLE, kNo);
}

BOOL BASS_ChannelPlay(DWORD handle, BOOL restart)
{
    cLocked locked;
    cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, kNo);
    // Play fails only when the channel has to go back to its start and cannot.
    return channel->Play(restart != 0) ? Succeed(kYes) : Fail(BASS_ERROR_UNKNOWN, kNo);
}

BOOL BASS_ChannelStop(DWORD handle)
{
    cLocked locked;
    cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, kNo);
    // A stopped voice is done with, as one that played out.
    if (channel->GetKind() == BASS_KIND_SAMPLE)
        locked.mixer.RemoveChannel(handle);
    else
        channel->Stop();
    return Succeed(kYes);
}

DWORD BASS_ChannelIsActive(DWORD handle)
{
    cLocked locked;
    const cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, BASS_ACTIVE_STOPPED);
    return Succeed(channel->IsPlaying() ? BASS_ACTIVE_PLAYING : BASS_ACTIVE_STOPPED);
}

QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode)
{
    cLocked locked;
    cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, static_cast<QWORD>(-1));
    if (mode != BASS_POS_MUSIC_ORDER)
        return Fail(BASS_ERROR_NOTAVAIL, static_cast<QWORD>(-1));
    // Only the order is reported, in the low 16 bits. A valid answer is at most 0xFFFF and so
    // never equals the failure value.
    return Succeed(static_cast<QWORD>(channel->GetOrder() & 0xFFFF));
}

BOOL BASS_ChannelSetPosition(DWORD handle, QWORD position, DWORD mode)
{
    cLocked locked;
    cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, kNo);
    if (mode != BASS_POS_MUSIC_ORDER)
        return Fail(BASS_ERROR_NOTAVAIL, kNo);
    // A position of 0x00100003 means order 3, row 16.
    const int order = static_cast<int>(position & 0xFFFF);
    const int row = static_cast<int>((position >> 16) & 0xFFFF);
    return channel->SetOrder(order, row) ? Succeed(kYes) : Fail(BASS_ERROR_POSITION, kNo);
}

BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attribute, float value)
{
    cLocked locked;
    cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, kNo);
    if (attribute != BASS_ATTRIB_VOL)
        return Fail(BASS_ERROR_ILLTYPE, kNo);
    channel->SetVolume(value);
    return Succeed(kYes);
}

BOOL BASS_ChannelSlideAttribute(DWORD handle, DWORD attribute, float value, DWORD time)
{
    cLocked locked;
    cBassChannel* channel = locked.mixer.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, kNo);
    if (attribute != BASS_ATTRIB_VOL)
        return Fail(BASS_ERROR_ILLTYPE, kNo);
    channel->Slide(value, time);
    return Succeed(kYes);
}

void BassSetMemoryOutput(bool on)
{
    g_memoryOutput = on;
}

bool BassRenderToMemory(float* out, int frames)
{
    cLocked locked;
    // With a device open the callback is what advances the mixer, and rendering here as well would
    // take frames away from it. A paused mixer still answers true, with silence.
    if (!locked.mixer.IsInitialised() || g_device.IsOpen())
    {
        std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
        return false;
    }
    locked.mixer.Mix(out, frames);
    return true;
}
