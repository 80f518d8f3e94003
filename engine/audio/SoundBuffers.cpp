/*
 * Builds the objects that tie a name to a BASS handle: each appends itself to a manager's list,
 * and its destructor gives a nonzero handle back. The place in that list is the index by which
 * sounds and tracks refer to a buffer, so the order of construction counts and the placeholders
 * have to come first.
 */
#include "engine/audio/SoundManager.h"

#include <cstdlib>

namespace vgk
{
namespace
{
cSoundManager* Owner(cSoundManager* manager)
{
    return manager ? manager : g_soundManager;
}
}

cSoundManager::cSoundBuffer::cSoundBuffer(const std::string& name, HSAMPLE handle,
                                          cSoundManager* manager)
    : handle(handle), name(name)
{
    // With no manager given and no global one, the buffer joins no list and its maker still owns
    // it.
    if (cSoundManager* owner = Owner(manager))
        owner->m_soundBuffers.push_back(this);
}

cSoundManager::cSoundBuffer::~cSoundBuffer()
{
    if (handle)
        BASS_SampleFree(handle);
}

cSoundManager::cMusicBuffer::cMusicBuffer(const std::string& name, HMUSIC handle,
                                          cSoundManager* manager)
    : handle(handle), name(name)
{
    if (cSoundManager* owner = Owner(manager))
        owner->m_musicBuffers.push_back(this);
}

cSoundManager::cMusicBuffer::~cMusicBuffer()
{
    if (handle)
        BASS_MusicFree(handle);
}

cSoundManager::cStreamBuffer::cStreamBuffer(const std::string& name, HSTREAM handle,
                                            void* memory, cSoundManager* manager)
    : handle(handle), name(name), memory(memory)
{
    if (cSoundManager* owner = Owner(manager))
        owner->m_streamBuffers.push_back(this);
}

cSoundManager::cStreamBuffer::~cStreamBuffer()
{
    // The stream reads this memory until it is freed.
    if (handle)
        BASS_StreamFree(handle);
    std::free(memory);
}
}
