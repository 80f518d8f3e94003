#pragma once
// Whole byte buffers to and from files, optionally behind a leading CRC-32 of the content.

#include "engine/files/AtomicWrite.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/DataResult.h"
#include "engine/files/FilePath.h"

DataResult ReadBinary(cByteBuffer* buffer, const cFilePath& path, bool withChecksum);
// Written atomically: on failure (result 2) the previous file is intact.
DataResult WriteBinary(const cByteBuffer* buffer, const cFilePath& path, bool withChecksum);
// The same write, answering the cause of a failure.
cSaveResult SaveBinary(const cByteBuffer& buffer, const cFilePath& path, bool withChecksum);
