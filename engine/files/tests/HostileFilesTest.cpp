// What a hostile or damaged folder may hold in place of the game's files: pipes are never
// waited on, links are never followed by a write (nor below the app folder by anything), hard
// links keep their other names, a damaged file can be kept aside, and what the game makes is
// private to its user.

#include "engine/files/AtomicWrite.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/DataManager.h"
#include "engine/files/DirIterator.h"
#include "engine/files/File.h"
#include "engine/files/FileSystem.h"
#include "engine/files/InstanceLock.h"
#include "engine/files/LogFile.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <future>

namespace
{
// The folders this process synced since the count was reset (see fsync below).
int g_folderSyncs = 0;

class HostileFilesTest : public FileTestFixture
{
protected:
    // Runs an open on a pipe that has no other end: it must answer at once. When it waits (the
    // fault), the other end opens to release it and the test fails instead of hanging.
    static void ExpectAnswersAtOnce(const std::string& fifo, const std::function<void()>& open)
    {
        auto done = std::async(std::launch::async, open);
        if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready)
            return;
        ADD_FAILURE() << "the open of " << fifo << " waits for the pipe's other end";
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        {
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                close(writer);
        }
        if (reader >= 0)
            close(reader);
    }

    static bool IsLink(const std::string& path)
    {
        struct stat info;
        return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    }
};

// A sink that changes errno on every line, as a log write on a full disk would.
class ErrnoChangingSink : public cLogSink
{
public:
    void WriteLog(const char*, const char*, const char*, const cFormatArg&, const cFormatArg&) override
    {
        errno = EBADF;
    }
    void WritePrint(const char*, const cFormatArg&) override { errno = EBADF; }
};
}  // namespace

// Counts the syncs of folders and passes every call on to the system.
extern "C" int fsync(int fd)
{
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        ++g_folderSyncs;
    return static_cast<int>(syscall(SYS_fsync, fd));
}

TEST_F(HostileFilesTest, APipeInPlaceOfAFileIsRefusedWithoutWaiting)
{
    const std::string fifo = Path("info.dat");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ExpectAnswersAtOnce(fifo, [&] {
        cFile file;
        EXPECT_EQ(file.Open(cFilePath(fifo), "rb"), FILE_NOT_FOUND);
    });
    ExpectAnswersAtOnce(fifo, [&] {
        cByteBuffer buffer;
        EXPECT_EQ(ReadBinary(&buffer, cFilePath(fifo), true), DATA_CANNOT_OPEN);
    });
    ExpectAnswersAtOnce(fifo, [&] {
        std::string text;
        EXPECT_EQ(ReadText(&text, cFilePath(fifo)), DATA_CANNOT_OPEN);
    });
    EXPECT_NE(LogText().find("File " + fifo + " is not a regular file and is not opened"), std::string::npos)
        << LogText();

    // The same opens read a regular file.
    WriteFile(Path("plain.txt"), "plain");
    std::string text;
    EXPECT_EQ(ReadText(&text, cFilePath(Path("plain.txt"))), DATA_OK);
    EXPECT_EQ(text, "plain");
}

TEST_F(HostileFilesTest, AWriteOpenNeverFollowsALink)
{
    WriteFile(Path("outside.txt"), "keep");
    ASSERT_EQ(symlink(Path("outside.txt").c_str(), Path("link.txt").c_str()), 0);
    for (const char* mode : {"wb", "ab"})
    {
        cFile file;
        EXPECT_EQ(file.Open(cFilePath(Path("link.txt")), mode), FILE_NOT_FOUND) << mode;
    }
    EXPECT_EQ(ReadFile(Path("outside.txt")), "keep");
    // Below the app folder a link is not read either; elsewhere (the game's data) it is.
    cFile file;
    EXPECT_EQ(file.Open(cFilePath(Path("link.txt")), "rb"), FILE_NOT_FOUND);
    SetPathVariable(PATHVAR_APP, Path("app"));
    EXPECT_EQ(file.Open(cFilePath(Path("link.txt")), "rb"), FILE_OPENED);
}

TEST_F(HostileFilesTest, ALinkedLogFileIsReplacedAndItsTargetKept)
{
    WriteFile(Path("outside.html"), "keep");
    unlink(Path("_log.html").c_str());
    ASSERT_EQ(symlink(Path("outside.html").c_str(), Path("_log.html").c_str()), 0);
    {
        cLogFile file;
        EXPECT_TRUE(file.IsOpen());
    }
    EXPECT_EQ(ReadFile(Path("outside.html")), "keep");
    EXPECT_FALSE(IsLink(Path("_log.html")));
    EXPECT_NE(ReadFile(Path("_log.html")).find("was a symbolic link: replaced by a file"), std::string::npos);

    // A pipe is left alone, and the run goes on without a file.
    unlink(Path("_log.html").c_str());
    ASSERT_EQ(mkfifo(Path("_log.html").c_str(), 0600), 0);
    ExpectAnswersAtOnce(Path("_log.html"), [] {
        cLogFile file;
        EXPECT_FALSE(file.IsOpen());
    });
    EXPECT_NE(LogText().find("is not a regular file: this run writes no log file"), std::string::npos)
        << LogText();

    // Without a file the run says so on standard error: a folder in its place, a folder that
    // cannot be made.
    unlink(Path("_log.html").c_str());
    ASSERT_EQ(mkdir(Path("_log.html").c_str(), 0755), 0);
    WriteFile(Path("a-file"), "x");
    for (const std::string& app : {m_dir, Path("a-file/app")})
    {
        SetPathVariable(PATHVAR_APP, app);
        testing::internal::CaptureStderr();
        {
            cLogFile file;
            EXPECT_FALSE(file.IsOpen()) << app;
        }
        EXPECT_NE(testing::internal::GetCapturedStderr().find("this run writes no log file"), std::string::npos)
            << app;
    }
}

// A hard-link snapshot of the folder (cp -al, rsync --link-dest) shares the log's file with the
// backup: a new start must not empty it.
TEST_F(HostileFilesTest, AHardLinkedLogFileIsReplacedAndItsOtherNameKept)
{
    WriteFile(Path("backup.html"), "keep");
    unlink(Path("_log.html").c_str());
    ASSERT_EQ(link(Path("backup.html").c_str(), Path("_log.html").c_str()), 0);
    {
        cLogFile file;
        EXPECT_TRUE(file.IsOpen());
        file.Printf("this run");
    }
    EXPECT_EQ(ReadFile(Path("backup.html")), "keep");
    struct stat info;
    ASSERT_EQ(stat(Path("_log.html").c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_NE(ReadFile(Path("_log.html")).find("this run"), std::string::npos);
    EXPECT_NE(ReadFile(Path("_log.html")).find("had other names (a hard link)"), std::string::npos);

    // Negative control: a log file of its own is replaced without a word.
    {
        cLogFile file;
    }
    EXPECT_EQ(ReadFile(Path("_log.html")).find("hard link"), std::string::npos);
}

// Another account that can reach the folder reads the profiles and can lock the start out.
TEST_F(HostileFilesTest, WhatTheGameMakesIsItsUsersAlone)
{
    const mode_t umaskBefore = umask(022);
    const auto modeOf = [](const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    };
    SetPathVariable(PATHVAR_APP, Path("share/app"));
    ASSERT_TRUE(CreateFolder(Path("share/app/profile/plr000")));
    ASSERT_TRUE(WriteFileAtomic(cFilePath(Path("share/app/profile/plr000/middle.dat")), "x").Ok());
    {
        cLogFile log;
        ASSERT_TRUE(log.IsOpen());
    }
    for (const char* folder : {"share", "share/app", "share/app/profile", "share/app/profile/plr000"})
        EXPECT_EQ(modeOf(Path(folder)), 0700u) << folder;
    for (const char* file : {"share/app/profile/plr000/middle.dat", "share/app/_log.html"})
        EXPECT_EQ(modeOf(Path(file)), 0600u) << file;

    // A folder made open by an older start is closed; its owner's rights stay as they were.
    const struct
    {
        mode_t before;
        mode_t after;
    } folders[] = {{0755, 0700}, {0777, 0700}, {0750, 0700}, {02755, 02700}, {0700, 0700}, {0500, 0500}};
    for (const auto& c : folders)
    {
        ASSERT_EQ(chmod(Path("share/app").c_str(), c.before), 0);
        EXPECT_TRUE(MakeFolderPrivate(cFilePath(Path("share/app")))) << std::oct << c.before;
        EXPECT_EQ(modeOf(Path("share/app")), c.after) << std::oct << c.before;
    }
    chmod(Path("share/app").c_str(), 0700);
    umask(umaskBefore);
}

// An older start left the whole tree open: every folder and file in it is closed too; what a
// link inside leads to, a pipe and a file of another user keep their modes.
TEST_F(HostileFilesTest, AnOpenFolderIsClosedAllTheWayDownAndNeverThroughALink)
{
    const auto modeOf = [](const std::string& path) {
        struct stat info;
        return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    };
    const std::string app = Path("app");
    for (const char* folder : {"", "/profile", "/profile/plr000", "/conf"})
    {
        ASSERT_EQ(mkdir((app + folder).c_str(), 0755), 0) << folder;
        ASSERT_EQ(chmod((app + folder).c_str(), 0755), 0) << folder;
    }
    for (const char* file : {"/_log.html", "/profile/info.dat", "/profile/plr000/middle.dat", "/conf/settings.lua"})
    {
        WriteFile(app + file, "x");
        ASSERT_EQ(chmod((app + file).c_str(), 0644), 0);
    }
    ASSERT_EQ(mkdir(Path("outside").c_str(), 0755), 0);
    ASSERT_EQ(chmod(Path("outside").c_str(), 0755), 0);
    WriteFile(Path("outside/file"), "keep");
    ASSERT_EQ(chmod(Path("outside/file").c_str(), 0644), 0);
    ASSERT_EQ(symlink(Path("outside").c_str(), (app + "/profile/plr001").c_str()), 0);
    ASSERT_EQ(symlink(Path("outside/file").c_str(), (app + "/conf/linked.lua").c_str()), 0);
    ASSERT_EQ(mkfifo((app + "/conf/pipe").c_str(), 0644), 0);
    const bool super = geteuid() == 0;
    if (super)
    {
        WriteFile(app + "/conf/theirs", "x");
        ASSERT_EQ(chmod((app + "/conf/theirs").c_str(), 0644), 0);
        ASSERT_EQ(chown((app + "/conf/theirs").c_str(), 65534, 65534), 0);
    }

    EXPECT_TRUE(MakeFolderPrivate(cFilePath(app)));
    for (const char* folder : {"", "/profile", "/profile/plr000", "/conf"})
        EXPECT_EQ(modeOf(app + folder), 0700u) << folder;
    for (const char* file : {"/_log.html", "/profile/info.dat", "/profile/plr000/middle.dat", "/conf/settings.lua"})
        EXPECT_EQ(modeOf(app + file), 0600u) << file;
    EXPECT_EQ(modeOf(Path("outside")), 0755u);
    EXPECT_EQ(modeOf(Path("outside/file")), 0644u);
    EXPECT_EQ(modeOf(app + "/conf/pipe"), 0644u);
    if (super)
    {
        EXPECT_EQ(modeOf(app + "/conf/theirs"), 0644u);
    }
}

TEST_F(HostileFilesTest, ASaveNeverWritesThroughALink)
{
    ASSERT_EQ(mkdir(Path("outside").c_str(), 0755), 0);
    WriteFile(Path("outside/middle.dat"), "keep");
    // A linked folder: refused, the folder it points at untouched.
    ASSERT_EQ(symlink(Path("outside").c_str(), Path("plr000").c_str()), 0);
    const cSaveResult throughFolder = WriteFileAtomic(cFilePath(Path("plr000/middle.dat")), "new");
    EXPECT_EQ(throughFolder.cause, ELOOP);
    EXPECT_EQ(ReadFile(Path("outside/middle.dat")), "keep");
    // A linked file: the link is replaced, its target untouched.
    ASSERT_EQ(symlink(Path("outside/middle.dat").c_str(), Path("info.dat").c_str()), 0);
    EXPECT_TRUE(WriteFileAtomic(cFilePath(Path("info.dat")), "new").Ok());
    EXPECT_FALSE(IsLink(Path("info.dat")));
    EXPECT_EQ(ReadFile(Path("info.dat")), "new");
    EXPECT_EQ(ReadFile(Path("outside/middle.dat")), "keep");
}

// The app folder may be a link itself (as ~/.local/share often is); nothing below it is
// written, renamed, made or removed through one.
TEST_F(HostileFilesTest, NothingBelowTheAppFolderGoesThroughALink)
{
    for (const char* folder : {"real", "real/profile", "outside", "outside/plr001", "outside/profile"})
        ASSERT_EQ(mkdir(Path(folder).c_str(), 0755), 0);
    ASSERT_EQ(symlink(Path("real").c_str(), Path("app").c_str()), 0);
    ASSERT_EQ(symlink(Path("outside/plr001").c_str(), Path("real/profile/plr001").c_str()), 0);
    ASSERT_EQ(symlink(Path("outside/profile").c_str(), Path("real/linked").c_str()), 0);
    WriteFile(Path("outside/plr001/middle.dat"), "damaged");
    WriteFile(Path("outside/plr001/middle.dat.tmpAbC123"), "theirs");
    SetPathVariable(PATHVAR_APP, Path("app"));
    const std::string app = Path("app");

    EXPECT_EQ(WriteFileAtomic(cFilePath(app + "/profile/plr001/middle.dat"), "new").cause, ELOOP);
    EXPECT_EQ(WriteFileAtomic(cFilePath(app + "/linked/info.dat"), "new").cause, ELOOP);
    std::string kept = "unchanged";
    EXPECT_EQ(KeepDamagedFile(cFilePath(app + "/profile/plr001/middle.dat"), kept).cause, ELOOP);
    EXPECT_EQ(kept, "unchanged");
    EXPECT_FALSE(CreateFolder(app + "/linked/plr002"));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(RemoveAtomicWriteLeftovers(cFilePath(app + "/profile/plr001")), 0);
    // Nor is anything read, listed, found or removed through one.
    WriteFile(Path("outside/profile/info.dat"), "theirs");
    ASSERT_EQ(mkdir(Path("outside/profile/plr003").c_str(), 0755), 0);
    cByteBuffer buffer;
    EXPECT_EQ(ReadBinary(&buffer, cFilePath(app + "/profile/plr001/middle.dat"), false), DATA_CANNOT_OPEN);
    std::string text;
    EXPECT_EQ(ReadText(&text, cFilePath(app + "/linked/info.dat")), DATA_CANNOT_OPEN);
    cDirIterator listing;
    EXPECT_TRUE(listing.First(cFilePath(app + "/linked")).IsEmpty());
    EXPECT_FALSE(FileExists(cFilePath(app + "/linked/info.dat")));
    EXPECT_FALSE(IsDirectory(cFilePath(app + "/linked/plr003")));
    EXPECT_FALSE(IsDirectory(cFilePath(app + "/profile/plr001")));
    EXPECT_TRUE(FileExists(cFilePath(app + "/profile/plr001"))) << "the link itself is there";
    EXPECT_FALSE(RemoveFolder(cFilePath(app + "/linked/plr003")));
    EXPECT_FALSE(RemoveFolder(cFilePath(app + "/profile/plr001")));
    EXPECT_FALSE(RemoveEmptyFolder(cFilePath(app + "/linked/plr003")));
    EXPECT_TRUE(IsDirectory(cFilePath(Path("outside/profile/plr003"))));
    EXPECT_EQ(ReadFile(Path("outside/profile/info.dat")), "theirs");

    EXPECT_EQ(ReadFile(Path("outside/plr001/middle.dat")), "damaged");
    EXPECT_EQ(ReadFile(Path("outside/plr001/middle.dat.tmpAbC123")), "theirs");
    EXPECT_FALSE(FileExists(cFilePath(Path("outside/profile/plr002"))));

    // Negative control: through the linked app folder itself, all of it works.
    EXPECT_TRUE(CreateFolder(app + "/profile/plr002"));
    EXPECT_TRUE(WriteFileAtomic(cFilePath(app + "/profile/plr002/middle.dat"), "new").Ok());
    EXPECT_EQ(ReadBinary(&buffer, cFilePath(app + "/profile/plr002/middle.dat"), false), DATA_OK);
    EXPECT_EQ(listing.First(cFilePath(app + "/profile/plr002")).GetName(), "middle");
    EXPECT_TRUE(KeepDamagedFile(cFilePath(app + "/profile/plr002/middle.dat"), kept).Ok());
    EXPECT_EQ(ReadFile(kept), "new");
    EXPECT_EQ(kept.rfind(app + "/profile/plr002/middle.dat.damaged-", 0), 0u) << kept;
    EXPECT_TRUE(RemoveFolder(cFilePath(app + "/profile/plr002")));
    EXPECT_FALSE(FileExists(cFilePath(Path("real/profile/plr002"))));
}

TEST_F(HostileFilesTest, TheCauseOfAFailedSaveIsItsResultWhateverTheLogDoes)
{
    ErrnoChangingSink sink;
    g_log->AddSink(&sink);
    ASSERT_TRUE(WriteFileAtomic(cFilePath(Path("ro.txt")), "kept").Ok());
    ASSERT_EQ(chmod(Path("ro.txt").c_str(), 0444), 0);
    const struct
    {
        const char* name;
        int cause;
    } cases[] = {{"missing/p.dat", ENOENT}, {"ro.txt", EACCES}, {"", EINVAL}};
    for (const auto& c : cases)
    {
        const cSaveResult result = WriteFileAtomic(cFilePath(*c.name ? Path(c.name) : ""), "data");
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_EQ(result.cause, c.cause) << c.name;
    }
    cByteBuffer buffer;
    EXPECT_EQ(SaveBinary(buffer, cFilePath(Path("missing/b.dat")), true).cause, ENOENT);
    g_log->RemoveSink(&sink);
}

TEST_F(HostileFilesTest, ASaveSyncsItsFolderAfterTheRename)
{
    g_folderSyncs = 0;
    ASSERT_TRUE(WriteFileAtomic(cFilePath(Path("settings.lua")), "x=1").Ok());
    EXPECT_EQ(g_folderSyncs, 1);
    // Negative control: a failed save renames nothing and syncs no folder.
    g_folderSyncs = 0;
    EXPECT_FALSE(WriteFileAtomic(cFilePath(Path("missing/settings.lua")), "x=1").Ok());
    EXPECT_EQ(g_folderSyncs, 0);
}

TEST_F(HostileFilesTest, ADamagedFileIsKeptAsideUnderItsOwnName)
{
    WriteFile(Path("middle.dat"), "first");
    std::string first;
    ASSERT_TRUE(KeepDamagedFile(cFilePath(Path("middle.dat")), first).Ok());
    WriteFile(Path("middle.dat"), "second");
    std::string second;
    ASSERT_TRUE(KeepDamagedFile(cFilePath(Path("middle.dat")), second).Ok());

    EXPECT_EQ(first.rfind(Path("middle.dat.damaged-"), 0), 0u) << first;
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "second");
    EXPECT_FALSE(FileExists(cFilePath(Path("middle.dat"))));
    // Kept copies are no leftovers of a killed save.
    EXPECT_EQ(RemoveAtomicWriteLeftovers(cFilePath(m_dir)), 0);

    std::string none = "unchanged";
    EXPECT_FALSE(KeepDamagedFile(cFilePath(Path("middle.dat")), none).Ok());
    EXPECT_EQ(none, "unchanged");
}

TEST_F(HostileFilesTest, TheInstanceLockIsTheFolderItselfSoNothingPutInsideCanTakeItAway)
{
    ASSERT_EQ(mkdir(Path("app").c_str(), 0755), 0);
    ASSERT_EQ(symlink(Path("app").c_str(), Path("linked-app").c_str()), 0);
    // What used to stand in for the lock's own file.
    ASSERT_EQ(mkdir(Path("app/instance.lock").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(Path("app/instance.lock.fifo").c_str(), 0600), 0);
    {
        cInstanceLock first;
        cInstanceLock second;
        cInstanceLock throughTheLink;
        EXPECT_EQ(first.Acquire(cFilePath(Path("app"))), INSTANCE_LOCKED);
        EXPECT_EQ(second.Acquire(cFilePath(Path("app"))), INSTANCE_HELD_ELSEWHERE);
        EXPECT_EQ(throughTheLink.Acquire(cFilePath(Path("linked-app"))), INSTANCE_HELD_ELSEWHERE);
    }
    cInstanceLock again;
    EXPECT_EQ(again.Acquire(cFilePath(Path("app"))), INSTANCE_LOCKED) << "released with its holder";

    // In the folder's place: nothing to lock, and no wait on a pipe.
    WriteFile(Path("file"), "keep");
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    for (const char* name : {"file", "pipe", "missing"})
    {
        ExpectAnswersAtOnce(Path(name), [&] {
            cInstanceLock lock;
            EXPECT_EQ(lock.Acquire(cFilePath(Path(name))), INSTANCE_LOCK_UNAVAILABLE) << name;
        });
    }
    EXPECT_EQ(ReadFile(Path("file")), "keep");
}
