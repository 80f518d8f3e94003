/*
 * Serves two sources behind one interface: a stdio stream for a file on disk, an unzip handle for
 * an archive member. Open chooses by whether the path names an archive and fills a heap record,
 * which becomes m_record only after the source has opened; a non-null m_record therefore means an
 * open file. Read, Size and Close branch on the record's kind, Write accepts disk files only, and
 * ReadAll is built on Size and Read. The destructor closes what is still open.
 */
#include "engine/files/File.h"

#include "engine/files/FileSystem.h"
#include "engine/files/FolderWithoutLinks.h"
#include "engine/files/ZipDirectory.h"
#include "engine/files/ZipReader.h"
#include "engine/log/Log.h"

#include <unzip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace
{
enum eFileKind
{
    KIND_NONE = 0,
    KIND_DISK = 1,
    KIND_ZIP = 2,
};

constexpr size_t kReadChunk = 64 * 1024;

enum eDiskOpen
{
    DISK_OPENED,
    DISK_MISSING,
    DISK_NOT_REGULAR,
};

// Only regular files: the open never waits (a pipe without a writer would block for ever), a
// write never follows a link, and a file is emptied for "w" only once it is known to be one.
// Below "{AppPath}" nothing is opened through a link, for reading either.
eDiskOpen OpenDisk(const std::string& name, const char* mode, FILE*& stream)
{
    const bool update = std::strchr(mode, '+') != nullptr;
    int flags = O_NONBLOCK | O_CLOEXEC;
    // "r" modes never create a file, the others do. O_TRUNC is absent because the emptying comes
    // later, after the type check; "w+" thus opens with O_RDWR, O_CREAT and O_NOFOLLOW.
    if (mode[0] == 'r')
        flags |= update ? O_RDWR : O_RDONLY;
    else
        flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT | O_NOFOLLOW | (mode[0] == 'a' ? O_APPEND : 0);
    const int fd = OpenFileWithoutLinks(name, flags, kPrivateFileMode);
    // ELOOP comes from a refused link, ENXIO from, for example, a pipe opened for writing that has
    // no reader. Both are reported as not regular, other errors as missing.
    if (fd < 0)
        return errno == ELOOP || errno == ENXIO ? DISK_NOT_REGULAR : DISK_MISSING;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        close(fd);
        return DISK_NOT_REGULAR;
    }
    // O_NONBLOCK was needed only for the open. Setting the flags to O_APPEND or nothing clears it
    // again, and keeps "a" writing at the end.
    if ((mode[0] == 'w' && ftruncate(fd, 0) != 0) || fcntl(fd, F_SETFL, flags & O_APPEND) != 0)
    {
        close(fd);
        return DISK_MISSING;
    }
    // On success the stream owns the descriptor and fclose closes it; on failure it must still be
    // closed here.
    stream = fdopen(fd, mode);
    if (!stream)
    {
        close(fd);
        return DISK_MISSING;
    }
    return DISK_OPENED;
}
}

// Which members count depends on kind: zip and info for an archive member, stream for a disk file.
// name is kept for log lines.
struct cFile::cRecord
{
    int kind = KIND_NONE;
    unzFile zip = nullptr;
    unz_file_info info{};
    FILE* stream = nullptr;
    std::string name;
};

cFile::~cFile()
{
    Close();
}

int cFile::Open(const cFilePath& path, const char* mode)
{
    // A second Open is refused, as replacing the record would leak the open one.
    if (m_record)
        return FILE_ALREADY_OPEN;
    if (path.IsEmpty())
        return FILE_NOT_FOUND;
    if (!mode)
        mode = "";

    // Owned by this function until it is stored in m_record, so each failure path below deletes
    // it.
    cRecord* record = new cRecord;
    if (!path.GetZip().empty())
    {
        if (mode[0] != 'r')
        {
            delete record;
            return FILE_BAD_MODE;
        }
        record->kind = KIND_ZIP;
        std::string archive;
        MakePath(archive, path.GetDrive(), path.GetZip(), "", "", "");
        // MakePath ends a folder with a separator, which the archive's own file name must not
        // have: "data/a.zip/" becomes "data/a.zip".
        archive.pop_back();
        std::string member;
        MakePath(member, "", "", path.GetDir(), path.GetName(), path.GetExt());
        record->name = archive + kPathSeparator + member;
        // The steps build on each other: open the archive, make the member current, read its info,
        // then open it for reading. The first to fail throws the message and the result code.
        try
        {
            record->zip = OpenZipArchive(archive);
            if (!record->zip)
                throw vgk::cZipCatch{"ZIP file %s not found\n", FILE_ZIP_NOT_FOUND};
            if (!LocateZipMember(record->zip, archive, member))
                throw vgk::cZipCatch{"File %s not found in ZIP file\n", FILE_NOT_FOUND};
            if (unzGetCurrentFileInfo(record->zip, &record->info, nullptr, 0, nullptr, 0, nullptr, 0) !=
                UNZ_OK)
                throw vgk::cZipCatch{"Internal error in ZIP file - couldn't get file info\n", FILE_ZIP_ERROR};
            if (unzOpenCurrentFile(record->zip) != UNZ_OK)
                throw vgk::cZipCatch{"Internal error in ZIP file - couldn't open file\n", FILE_ZIP_ERROR};
        }
        catch (const vgk::cZipCatch& failure)
        {
            // The code also selects the log argument: the first two messages contain a %s, the
            // FILE_ZIP_ERROR ones do not.
            if (failure.code == FILE_ZIP_NOT_FOUND)
                Log("File", "^5", failure.message, archive);
            else if (failure.code == FILE_NOT_FOUND)
                Log("File", "^5", failure.message, member);
            else
                Log("File", "^5", failure.message);
            if (record->zip)
                unzClose(record->zip);
            delete record;
            return failure.code;
        }
        m_record = record;
        return FILE_OPENED;
    }

    if (mode[0] != 'a' && mode[0] != 'r' && mode[0] != 'w')
    {
        delete record;
        return FILE_BAD_MODE;
    }
    record->kind = KIND_DISK;
    record->name = path.GetFullPath();
    const eDiskOpen opened = OpenDisk(record->name, mode, record->stream);
    if (opened != DISK_OPENED)
    {
        if (opened == DISK_NOT_REGULAR)
            Log("File", "^5", "File %s is not a regular file and is not opened", path.GetFullPath());
        else
            Log("File", "^5", "File %s not found on disk", path.GetFullPath());
        delete record;
        return FILE_NOT_FOUND;
    }
    m_record = record;
    // "r+" is skipped here, since it cannot have created the file. A refusal is only logged and
    // the file stays open.
    if ((mode[0] == 'w' || mode[0] == 'a') && !GrantEveryoneAccess(path))
        Log("File", "^5", "File %s security info not changed", path.GetFullPath());
    return FILE_OPENED;
}

size_t cFile::Read(void* buffer, size_t itemSize, size_t itemCount)
{
    if (!m_record || itemSize == 0 || itemCount == 0)
        return 0;
    if (m_record->kind == KIND_DISK)
        return std::fread(buffer, itemSize, itemCount, m_record->stream);

    // unzReadCurrentFile returns its byte count as an int, so the request is capped to fit: with
    // itemSize 4 at most 536870911 items are asked for.
    if (itemCount > INT_MAX / itemSize)
        itemCount = INT_MAX / itemSize;
    const int got = unzReadCurrentFile(m_record->zip, buffer, static_cast<unsigned>(itemSize * itemCount));
    if (got < 0)
    {
        Log("File", "^5", "Internal error in ZIP file - couldn't read file");
        return 0;
    }
    // Only whole items count: 10 bytes at itemSize 4 give 2.
    return static_cast<size_t>(got) / itemSize;
}

size_t cFile::Write(const void* buffer, size_t itemSize, size_t itemCount)
{
    if (!m_record || m_record->kind != KIND_DISK || itemSize == 0)
        return 0;
    return std::fwrite(buffer, itemSize, itemCount, m_record->stream);
}

size_t cFile::Size()
{
    if (!m_record)
        return 0;
    if (m_record->kind == KIND_ZIP)
        return static_cast<size_t>(m_record->info.uncompressed_size);
    // Measured by seeking to the end and back, so the caller's next read or write continues where
    // it was.
    const long position = std::ftell(m_record->stream);
    if (position < 0 || std::fseek(m_record->stream, 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(m_record->stream);
    std::fseek(m_record->stream, position, SEEK_SET);
    return end < 0 ? 0 : static_cast<size_t>(end);
}

bool cFile::ReadAll(std::vector<uint8_t>& out, size_t limit)
{
    out.clear();
    if (!m_record)
        return false;
    // The claim is refused early; the chunked read below bounds what a false claim can cost.
    bool tooLarge = Size() > limit;
    // Each round adds room for one chunk and trims it to what arrived, until a read gives nothing.
    // A limit of 100000 is met by 65536 and 34464 bytes and passes; one byte more fails. out
    // therefore exceeds the limit by less than a chunk before it is refused.
    while (!tooLarge)
    {
        const size_t old = out.size();
        out.resize(old + kReadChunk);
        const size_t got = Read(out.data() + old, 1, kReadChunk);
        out.resize(old + got);
        if (got == 0)
            break;
        tooLarge = out.size() > limit;
    }
    if (!tooLarge)
        return true;
    Log("File", "^5", "File %s is larger than %i bytes", m_record->name, static_cast<int>(limit));
    out.clear();
    out.shrink_to_fit();
    return false;
}

void cFile::Close()
{
    if (!m_record)
        return;
    if (m_record->kind == KIND_ZIP)
    {
        // The member is closed before the archive that holds it.
        unzCloseCurrentFile(m_record->zip);
        unzClose(m_record->zip);
    }
    else if (m_record->stream)
    {
        std::fclose(m_record->stream);
    }
    delete m_record;
    // Makes a repeated Close harmless and lets the object be opened again.
    m_record = nullptr;
}
