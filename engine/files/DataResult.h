#pragma once
// Result codes of the data readers and writers (binary files, images, texts).

enum DataResult
{
    DATA_OK = 0,
    DATA_CANNOT_OPEN = 2,
    DATA_BAD_FORMAT = 3,   // empty, too short or unsupported
    DATA_NO_TARGET = 4,    // no buffer or object given, or a library failure
    DATA_BAD_CHECKSUM = 6,
};
