/*
 * Puts files into the loading screen's queue and turns each into an engine resource when its turn
 * comes. An item enqueues itself on construction, and its Load runs later, from
 * cLoadingWidget::Tick. Load checks by name whether the resource exists, reads the file if not,
 * and gives up without a new resource when the read fails.
 */
#include "game/framework/LoadData.h"

#include "engine/audio/Music.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/SoundReaders.h"
#include "engine/log/Log.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/TextureFile.h"

namespace
{
template <class T>
bool HasBuffer(const std::vector<T*>& buffers, const std::string& name)
{
    // Index 0 is the manager's placeholder, never a loaded file.
    for (size_t i = 1; i < buffers.size(); ++i)
        if (buffers[i]->name == name)
            return true;
    return false;
}
}  // namespace

// Enqueue gets a pointer to an object still under construction, so it may store it but must not
// call Load yet. Without a loading screen the item stays with its creator, and QueueLoadItem frees
// it.
cLoadData::cLoadData(const cFilePath& path) : m_path(path)
{
    if (!g_loadingWidget)
    {
        Log("cLoadData", "^5", "cLoadingWidget is unavailable: %s is not loaded",
            path.GetFullPath());
        return;
    }
    g_loadingWidget->Enqueue(this);
    m_queued = true;
}

void cLoadTexture::Load()
{
    if (FindTexture(GetPath().GetName()))
        return;
    LoadTextureFile(GetPath(), m_deferred == 1);
}

void cLoadSound::Load()
{
    if (!g_soundManager || HasBuffer(g_soundManager->GetSoundBuffers(), GetPath().GetName()))
        return;
    cSampleData sample;
    sample.maxPlaybacks = m_maxPlaybacks;
    if (ReadSoundBuffer(&sample, GetPath()) != DATA_OK)
        return;
    new vgk::cSoundManager::cSoundBuffer(GetPath().GetName(), sample.handle);
}

void cLoadMusic::Load()
{
    if (!g_soundManager)
        return;
    const std::string& name = GetPath().GetName();
    // Only the buffer is shared between loads; the cMusic below is created each time.
    if (!HasBuffer(g_soundManager->GetMusicBuffers(), name))
    {
        HMUSIC handle = 0;
        if (ReadMusicBuffer(&handle, GetPath()) != DATA_OK)
            return;
        new vgk::cSoundManager::cMusicBuffer(name, handle);
    }
    new vgk::cMusic(name, name);
}

void cLoadStream::Load()
{
    if (!g_soundManager)
        return;
    const std::string& name = GetPath().GetName();
    if (!HasBuffer(g_soundManager->GetStreamBuffers(), name))
    {
        cStreamData stream;
        if (ReadStreamBuffer(&stream, GetPath()) != DATA_OK)
            return;
        // The buffer is given the stream's memory together with its handle.
        new vgk::cSoundManager::cStreamBuffer(name, stream.handle, stream.memory);
    }
    new vgk::cMusic(name);
}
