#pragma once
// Saves that never destroy the previous good file: the data goes to a temporary file beside the
// target, every write and the close are checked, then it is renamed over the target.

#include "engine/files/FilePath.h"

#include <cstddef>
#include <string>

// False (with a warning under "File") on any failure, errno then holding its cause; the old
// target is left untouched.
// Paths inside ZIP archives and read-only files cannot be written.
bool WriteFileAtomic(const cFilePath& path, const void* data, size_t size);
bool WriteFileAtomic(const cFilePath& path, const std::string& data);
// Removes the temporary files that saves killed before their rename left in folder (not below
// it); answers how many.
int RemoveAtomicWriteLeftovers(const cFilePath& folder);
