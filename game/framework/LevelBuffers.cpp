// The in-memory copies of every scene file under "{StaticPath}/level/", read whole at start-up
// and written back only by the level editor.

#include "engine/base/Format.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/File.h"
#include "engine/files/FileSystem.h"
#include "engine/log/Log.h"
#include "game/framework/Middle.h"

#include <utility>

namespace
{
const char kLevelFolder[] = "{StaticPath}/level/";

// The name comes from the buffer's position: index 7 gives "level007.lvl". Moving a buffer
// therefore changes the file it is saved to.
cFilePath LevelFile(size_t index)
{
    return cFilePath(Format("%slevel%03i.lvl", kLevelFolder, static_cast<int>(index)));
}

cFilePath SceneFile(const char* pattern)
{
    return cFilePath(Format(pattern, kLevelFolder));
}

void ReadScene(cByteBuffer* buffer, const char* pattern)
{
    if (!buffer)
        return;
    // Cleared first, so that a file that yields nothing leaves no earlier contents behind.
    buffer->Clear();
    ReadBinary(buffer, SceneFile(pattern), false);
}

void WriteScene(const cByteBuffer* buffer, const char* pattern)
{
    // A null buffer is skipped without a message. A failed write is only logged; the caller learns
    // nothing of it.
    if (buffer && WriteBinary(buffer, SceneFile(pattern), false) != DATA_OK)
        Log("cMiddle", "^5", "Can't save %s", SceneFile(pattern).GetFullPath());
}
}  // namespace

cByteBuffer* cMiddle::GetLevelBuffer(unsigned index) const
{
    return index < m_levelBuffers.size() ? m_levelBuffers[index] : nullptr;
}

// Fills the buffers that exist already and adds none, so the list must have its final size before.
// The answer is true even when a read failed.
bool cMiddle::LoadLevelFiles()
{
    for (size_t i = 0; i < m_levelBuffers.size(); ++i)
    {
        m_levelBuffers[i]->Clear();
        ReadBinary(m_levelBuffers[i], LevelFile(i), false);
    }
    ReadScene(m_mapBuffer, "%smap.lvl");
    ReadScene(m_achieveBuffer, "%sachieve.lvl");
    ReadScene(m_menuBuffer, "%smenu.lvl");
    // The comics scene is optional: no file, no message.
    if (FileExists(SceneFile("%scomics.lvl")))
        ReadScene(m_comicsBuffer, "%scomics.lvl");
    return true;
}

void cMiddle::SaveLevelFiles()
{
    // What an earlier save of the editor, killed, left: the start leaves the program's folder alone.
    RemoveAtomicWriteLeftovers(cFilePath(kLevelFolder));
    for (size_t i = 0; i < m_levelBuffers.size(); ++i)
        if (WriteBinary(m_levelBuffers[i], LevelFile(i), false) != DATA_OK)
            Log("cMiddle", "^5", "Can't save %s", LevelFile(i).GetFullPath());
}

void cMiddle::SaveMapFile()
{
    WriteScene(m_mapBuffer, "%smap.lvl");
}

void cMiddle::SaveAchieveFile()
{
    WriteScene(m_achieveBuffer, "%sachieve.lvl");
}

void cMiddle::SaveMenuFile()
{
    WriteScene(m_menuBuffer, "%smenu.lvl");
}

void cMiddle::SaveComicsFile()
{
    WriteScene(m_comicsBuffer, "%scomics.lvl");
}

// Answers where the level is now, so a selection can follow it: 5 becomes 4, while 0 or an index
// past the end comes back unchanged. Only the pointers change places; the files keep the old order
// until SaveLevelFiles.
unsigned cMiddle::MoveLevelUp(unsigned index)
{
    if (index == 0 || index >= m_levelBuffers.size())
        return index;
    std::swap(m_levelBuffers[index], m_levelBuffers[index - 1]);
    return index - 1;
}

unsigned cMiddle::MoveLevelDown(unsigned index)
{
    // The empty test must come first: size() - 1 is unsigned and would wrap to a huge number.
    if (m_levelBuffers.empty() || index >= m_levelBuffers.size() - 1)
        return index;
    std::swap(m_levelBuffers[index], m_levelBuffers[index + 1]);
    return index + 1;
}

// The slot stays, so the levels after it keep their numbers.
void cMiddle::ClearLevelBuffer(unsigned index)
{
    if (index < m_levelBuffers.size())
        m_levelBuffers[index]->Clear();
}
