#pragma once
// A player profile: name, hints option, achievement progress, one record per level and the
// level the map points at. Stored as "middle.dat" in the profile's own folder.

#include "game/framework/PlayerLevel.h"

#include <cstdint>
#include <string>
#include <vector>

class cByteBuffer;

// The characters a name may have: as many as the name box of the profile windows takes.
constexpr size_t kMaxPlayerNameLength = 16;
// A name read from a file, cut to that length as a typed one is; shorter names stay as stored.
std::string CapStoredPlayerName(const std::string& name);

class cPlayerBase
{
public:
    // An empty id asks the application for a new one. The tables are sized by the
    // application's counts; level 0 is open. The folder is made by the first save.
    explicit cPlayerBase(const std::string& id);
    static constexpr char kFileName[] = "middle.dat";
    cPlayerBase(const cPlayerBase&) = delete;
    cPlayerBase& operator=(const cPlayerBase&) = delete;
    virtual ~cPlayerBase() = default;

    // Also lists the name in the application's profile map.
    virtual void SetName(const std::string& name);
    // Clamped to the level range; answers the application's level count.
    virtual int SetCurrentLevel(int index);
    // False, with the profile unchanged, when "middle.dat" is missing or cannot be read; for a
    // file that is there but cannot be read, loadFailure says why (logged).
    virtual bool Load();
    // 0, or the cause (an errno value) of the failure; a folder this save made is then removed.
    // A file that failed to load is never written over: the first save moves it aside (see
    // keptFile), and fails with the cause when it cannot be moved.
    virtual int Save();

    // The profile's record as stored in "middle.dat" (after its checksum).
    void Write(cByteBuffer& buffer) const;
    bool Read(cByteBuffer& buffer);

    std::string id;
    std::string name;
    int32_t reserved = 0;
    bool hints = true;
    int32_t scoreBase = 0;
    std::vector<float> achievementProgress;
    std::vector<int32_t> achievementNew;
    std::vector<int32_t> values;
    std::vector<cPlayerLevel> levels;
    int32_t currentLevel = 0;

    // Why the stored file could not be read; empty when it was read or there was none.
    std::string loadFailure;
    // Where that file is now: moved aside by the save, or still in its place until then.
    std::string keptFile;
    // The unread file is still in its place: it could not be moved aside.
    bool UnreadFileInPlace() const { return m_unreadInPlace; }

private:
    bool m_unreadInPlace = false;
};
