#pragma once
// The members of ZIP archives by name, read once for each archive as it is on disk: opening a
// member then goes straight to its entry instead of walking the archive's directory again,
// entry by entry, for every file opened.

#include <unzip.h>

#include <string>

// Makes the member current in zip (opened from the archive at that path), matched as minizip
// matches names with case ignored (ASCII letters), the first of equal names; false when the
// archive does not hold it.
bool LocateZipMember(unzFile zip, const std::string& archive, const std::string& member);
