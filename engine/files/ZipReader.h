#pragma once
// Opens ZIP archives for minizip through a block of the file held in memory. minizip reads its
// headers a few bytes at a time and seeks before each field; through stdio every seek dropped the
// buffer, so each few bytes cost a seek and a read of their own.

#include <unzip.h>

#include <string>

// The archive at path opened for reading, or null (also when it is not a regular file, which
// could hold the start up, as a pipe would).
unzFile OpenZipArchive(const std::string& path);
