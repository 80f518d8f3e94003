#pragma once
// Whole files read into engine objects (images, texts) and texts written back. Every function
// returns a DataResult and logs its own failures; none throws. The sound readers share the
// result codes and live beside the sound buffers they fill.

#include "engine/files/DataResult.h"

#include <string>

class cFilePath;
class cImage;

// The decoders refuse a header size with a zero side or one above kMaxImageDimension (3).
// By the exact extension: "png"; "jpg" and "alpha" (a mask is a JPEG image); "pvr". On
// success red and blue are swapped into the device's order and "R8G8B8" gains an X byte.
DataResult ReadImage(cImage* image, const cFilePath& path);
DataResult ReadPng(cImage* image, const cFilePath& path);
DataResult ReadJpeg(cImage* image, const cFilePath& path);
DataResult ReadPvr(cImage* image, const cFilePath& path);

// UTF-16LE (FF FE) is converted, a UTF-8 mark (EF BB BF) dropped; the text ends at its
// first NUL.
DataResult ReadText(std::string* out, const cFilePath& path);
// The string's bytes as the whole file, through a temporary file (WriteFileAtomic, which
// answers the cause of a failure): the old file survives a failed write.
DataResult WriteText(const std::string& text, const cFilePath& path);
