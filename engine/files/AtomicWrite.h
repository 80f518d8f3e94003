#pragma once
// Saves that never destroy the previous good file: the data goes to a temporary file beside the
// target, every write and the close are checked, then it is renamed over the target and the
// folder is synced.

#include "engine/files/FilePath.h"

#include <cstddef>
#include <string>

// What a save came to, carried by value: no log line or later call can change the cause.
struct cSaveResult
{
    // 0 when the file was written, else the cause as an errno value.
    int cause = 0;
    bool Ok() const { return cause == 0; }
};

// A failure is logged under "File"; the old target is left untouched. Paths inside ZIP
// archives, read-only files, and targets that are not regular files or whose folder is reached
// through a symbolic link (below "{AppPath}", or the folder itself elsewhere) cannot be written;
// a symbolic link as the target is replaced by the file.
cSaveResult WriteFileAtomic(const cFilePath& path, const void* data, size_t size);
cSaveResult WriteFileAtomic(const cFilePath& path, const std::string& data);
// Removes the temporary files that saves killed before their rename left in folder (not below
// it, nor through a link); answers how many.
int RemoveAtomicWriteLeftovers(const cFilePath& folder);
// What stood in the place of a file put there new.
enum eReplacedEntry
{
    REPLACED_NOTHING,
    REPLACED_FILE,
    REPLACED_SYMBOLIC_LINK,
    // A file with other names (a hard-link backup of the folder shares every file).
    REPLACED_HARD_LINK,
};
// A new, empty file (0600) in path's place, open for writing: made beside it as a save's
// temporary file and renamed over what stood there, so that a link's target and a hard link's
// other names keep what they hold. Anything but a regular file or a link is left alone (EINVAL).
// The descriptor (close-on-exec), or -1 with errno set.
int ReplaceWithEmptyFile(const cFilePath& path, eReplacedEntry& replaced);
// 0 when a save into folder can make its file there (tried with a temporary file, removed at
// once), else the cause as an errno value.
int FolderWriteError(const cFilePath& folder);
// Moves a file that could not be read out of the way of every later save, beside it as
// "<name>.damaged-<date>-<time>" (with "-2", "-3"... when taken), into keptAs; a failure is
// logged and leaves keptAs as it was. Its folder is reached as a save's is.
cSaveResult KeepDamagedFile(const cFilePath& path, std::string& keptAs);
