#pragma once
// The sound card: an SDL2 audio device at 44,100 Hz stereo float whose callback runs the mixer.

class cBassDevice
{
public:
    // Answers a BASS error code, BASS_OK when the device runs.
    int Open();
    // Waits for the audio thread to leave the mixer; the caller must not hold the mixer lock.
    void Close();
    void SetPaused(bool paused);
    bool IsOpen() const { return m_device != 0; }

private:
    static void Callback(void* user, unsigned char* stream, int length);

    unsigned m_device = 0;
};
