#include "engine/files/ZipReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// A few directory entries' worth; a read as long as this goes past the block, straight to the file.
constexpr size_t kBlockSize = 64 * 1024;

struct cArchiveStream
{
    int fd = -1;
    uint64_t size = 0;
    uint64_t position = 0;
    uint64_t blockStart = 0;
    std::vector<uint8_t> block;  // the bytes at blockStart
    int error = 0;
};

// A regular file answers short only at its end; an error is kept.
size_t ReadAt(cArchiveStream& stream, uint8_t* to, size_t size, uint64_t at)
{
    for (;;)
    {
        const ssize_t got = pread(stream.fd, to, size, static_cast<off_t>(at));
        if (got >= 0)
            return static_cast<size_t>(got);
        if (errno != EINTR)
        {
            stream.error = errno;
            return 0;
        }
    }
}

voidpf ZCALLBACK Open(voidpf, const void* path, int mode)
{
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ || !path)
        return nullptr;
    const int fd = open(static_cast<const char*>(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info{};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        if (fd >= 0)
            close(fd);
        return nullptr;
    }
    cArchiveStream* stream = new cArchiveStream;
    stream->fd = fd;
    stream->size = static_cast<uint64_t>(info.st_size);
    return stream;
}

uLong ZCALLBACK Read(voidpf, voidpf opaque, void* buffer, uLong size)
{
    cArchiveStream& stream = *static_cast<cArchiveStream*>(opaque);
    uint8_t* to = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < size)
    {
        const uint64_t at = stream.position + done;
        // Nothing lies past the end: a damaged directory points there again and again, and
        // each such read would cost a call and the block with it.
        if (at >= stream.size)
            break;
        if (at >= stream.blockStart && at < stream.blockStart + stream.block.size())
        {
            const size_t offset = static_cast<size_t>(at - stream.blockStart);
            const size_t count = std::min<size_t>(size - done, stream.block.size() - offset);
            std::memcpy(to + done, stream.block.data() + offset, count);
            done += count;
            continue;
        }
        if (size - done >= kBlockSize)
        {
            done += ReadAt(stream, to + done, size - done, at);
            break;
        }
        // Before the block, minizip is looking back from the end for the directory's end: the
        // new block ends where this read does, so that the reads before it find it too.
        const uint64_t end = at + (size - done);
        const uint64_t start = at >= stream.blockStart || stream.block.empty() ? at
                               : end > kBlockSize                              ? end - kBlockSize
                                                                               : 0;
        stream.block.resize(kBlockSize);
        stream.block.resize(ReadAt(stream, stream.block.data(), kBlockSize, start));
        stream.blockStart = start;
        if (at >= start + stream.block.size())
            break;
    }
    stream.position += done;
    return static_cast<uLong>(done);
}

uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf opaque)
{
    return static_cast<cArchiveStream*>(opaque)->position;
}

long ZCALLBACK Seek(voidpf, voidpf opaque, ZPOS64_T offset, int origin)
{
    cArchiveStream& stream = *static_cast<cArchiveStream*>(opaque);
    uint64_t base = 0;
    switch (origin)
    {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = stream.position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = stream.size; break;
    default: return -1;
    }
    stream.position = base + offset;
    return 0;
}

int ZCALLBACK Close(voidpf, voidpf opaque)
{
    cArchiveStream* stream = static_cast<cArchiveStream*>(opaque);
    const int closed = close(stream->fd);
    delete stream;
    return closed;
}

int ZCALLBACK Error(voidpf, voidpf opaque)
{
    return static_cast<cArchiveStream*>(opaque)->error;
}
}  // namespace

unzFile OpenZipArchive(const std::string& path)
{
    zlib_filefunc64_def functions{Open, Read, Write, Tell, Seek, Close, Error, nullptr};
    return unzOpen2_64(path.c_str(), &functions);
}
