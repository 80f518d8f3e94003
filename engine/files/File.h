#pragma once
// An open file on disk or a member inside a ZIP archive (read only inside an archive).

#include "engine/files/FilePath.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vgk
{
// Leaves the ZIP branch of cFile::Open; it never escapes cFile::Open.
struct cZipCatch
{
    const char* message;
    int code;
};
}

enum eFileOpenResult
{
    FILE_OPENED = 0,
    FILE_NOT_FOUND = 1,
    FILE_ZIP_NOT_FOUND = 2,
    FILE_BAD_MODE = 3,
    FILE_ZIP_ERROR = 4,
    FILE_ALREADY_OPEN = 5,
};

class cFile
{
public:
    // The most any one file may hold for ReadAll; larger claims are refused.
    static constexpr size_t kMaxFileBytes = 256u * 1024u * 1024u;

    cFile() = default;
    cFile(const cFile&) = delete;
    cFile& operator=(const cFile&) = delete;
    ~cFile();

    // Returns an eFileOpenResult; on failure the file stays closed.
    int Open(const cFilePath& path, const char* mode);
    // Number of whole items read; 0 when closed.
    size_t Read(void* buffer, size_t itemSize, size_t itemCount);
    // Number of whole items written; 0 when closed or inside an archive.
    size_t Write(const void* buffer, size_t itemSize, size_t itemCount);
    // Size in bytes as the disk or the archive reports it; 0 when closed. Only a claim for a
    // ZIP member: read with ReadAll to bound what is allocated.
    size_t Size();
    // Reads from the current position to the end, growing out only as data arrives. False,
    // with a warning and out emptied, when the file holds more than limit bytes.
    bool ReadAll(std::vector<uint8_t>& out, size_t limit = kMaxFileBytes);
    void Close();
    bool IsOpen() const { return m_record != nullptr; }

private:
    struct cRecord;
    cRecord* m_record = nullptr;
};
