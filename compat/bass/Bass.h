#pragma once
// The audio calls the engine makes: samples, tracker modules and streams loaded from memory,
// their channels, volume slides, global volumes per kind, and pause and start of the output.
// Our own mixer over SDL2 stands behind them; see README.md for what is covered.

#include <cstdint>

typedef uint32_t DWORD;
typedef uint64_t QWORD;
typedef int BOOL;

typedef DWORD HSAMPLE;
typedef DWORD HMUSIC;
typedef DWORD HSTREAM;
typedef DWORD HCHANNEL;

// Error codes answered by BASS_ErrorGetCode.
enum
{
    BASS_OK = 0,
    BASS_ERROR_MEM = 1,
    BASS_ERROR_DRIVER = 3,
    BASS_ERROR_HANDLE = 5,
    BASS_ERROR_FORMAT = 6,
    BASS_ERROR_POSITION = 7,
    BASS_ERROR_INIT = 8,
    BASS_ERROR_ALREADY = 14,
    BASS_ERROR_NOCHAN = 18,
    BASS_ERROR_ILLTYPE = 19,
    BASS_ERROR_ILLPARAM = 20,
    BASS_ERROR_DEVICE = 23,
    BASS_ERROR_NOTFILE = 27,
    BASS_ERROR_EMPTY = 31,
    BASS_ERROR_NOTAVAIL = 37,
    BASS_ERROR_FILEFORM = 41,
    BASS_ERROR_UNKNOWN = -1,
};

// Options of BASS_SetConfig and BASS_GetConfig: global volumes, 0..10000.
enum
{
    BASS_CONFIG_GVOL_SAMPLE = 4,
    BASS_CONFIG_GVOL_STREAM = 5,
    BASS_CONFIG_GVOL_MUSIC = 6,
};

// Sample, channel, module and stream flags.
enum : DWORD
{
    BASS_SAMPLE_LOOP = 4,
    BASS_SAMPLE_3D = 8,
    BASS_SAMPLE_OVER_POS = 0x20000,
    BASS_STREAM_PRESCAN = 0x20000,
    BASS_MUSIC_RAMPS = 0x400,
    BASS_MUSIC_SURROUND2 = 0x1000,
    BASS_MUSIC_PRESCAN = 0x20000,
};

// Answers of BASS_ChannelIsActive.
enum : DWORD
{
    BASS_ACTIVE_STOPPED = 0,
    BASS_ACTIVE_PLAYING = 1,
};

enum : DWORD
{
    BASS_ATTRIB_VOL = 2,
    BASS_POS_MUSIC_ORDER = 1,  // position: order in the low 16 bits, row in the next 16
};

struct BASS_SAMPLE
{
    DWORD freq;    // sample rate the data is kept at
    DWORD chans;
    DWORD flags;
    DWORD length;  // bytes of 32-bit float data
    DWORD max;     // most simultaneous playbacks
};

struct BASS_CHANNELINFO
{
    DWORD freq;
    DWORD chans;
    DWORD flags;
    HSAMPLE sample;  // the sample a voice plays, else 0
};

// Device: only the default device (-1) exists; the output rate is always 44,100 Hz. The
// window is accepted and not used. Nonzero on success.
BOOL BASS_Init(int device, DWORD freq, DWORD flags, void* window, const void* clsid);
BOOL BASS_Free();
BOOL BASS_Start();
BOOL BASS_Pause();
int BASS_ErrorGetCode();

// Global volumes. Both answer the option's value, or (DWORD)-1 on failure.
DWORD BASS_SetConfig(DWORD option, DWORD value);
DWORD BASS_GetConfig(DWORD option);

// Loading, from memory only (mem must be nonzero). The format is read from the content:
// Ogg Vorbis, RIFF WAVE, else a tracker module. Samples and modules keep their own copy;
// a stream plays from the caller's memory, which must live until BASS_StreamFree.
HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max,
                        DWORD flags);
HMUSIC BASS_MusicLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD flags,
                      DWORD freq);
HSTREAM BASS_StreamCreateFile(BOOL mem, const void* file, QWORD offset, QWORD length,
                              DWORD flags);
BOOL BASS_SampleFree(HSAMPLE handle);  // also stops its voices
BOOL BASS_MusicFree(HMUSIC handle);
BOOL BASS_StreamFree(HSTREAM handle);

// A new voice of a sample, or 0. With all voices in use, BASS_SAMPLE_OVER_POS takes over the
// one furthest into the sound.
HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL onlyNew);
BOOL BASS_SampleGetInfo(HSAMPLE handle, BASS_SAMPLE* info);

// Channels: a voice, a module or a stream.
BOOL BASS_ChannelGetInfo(DWORD handle, BASS_CHANNELINFO* info);
// Sets the flags under mask (only BASS_SAMPLE_LOOP changes); answers the new flags or (DWORD)-1.
DWORD BASS_ChannelFlags(DWORD handle, DWORD flags, DWORD mask);
// Accepted for any channel; nothing is played in 3D.
BOOL BASS_ChannelSet3DAttributes(DWORD handle, int mode, float minDistance, float maxDistance,
                                 int insideAngle, int outsideAngle, float outsideVolume);
// Restart 0 continues where the channel stands; an ended channel starts from the beginning.
BOOL BASS_ChannelPlay(DWORD handle, BOOL restart);
BOOL BASS_ChannelStop(DWORD handle);
DWORD BASS_ChannelIsActive(DWORD handle);
// Mode BASS_POS_MUSIC_ORDER only; a sound that is not a module is one order, 0.
QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode);
BOOL BASS_ChannelSetPosition(DWORD handle, QWORD position, DWORD mode);
// Attribute BASS_ATTRIB_VOL only, 0..1. A set ends a running slide.
BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attribute, float value);
// Linear slide over time milliseconds, replacing a running one; a target of -1 fades to
// silence and then stops the channel.
BOOL BASS_ChannelSlideAttribute(DWORD handle, DWORD attribute, float value, DWORD time);
