/*
 * Saves a canvas as an 8-bit RGBA PNG through libpng, returning false when the file can't be
 * opened, encoded or closed.
 */
#include "tools/datagen/PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace datagen {

bool WritePng(const std::string& path, const Canvas& canvas) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back here, so a failure in a later call ends in this cleanup.
  // A null png also leaves info null, which stops the test before setjmp.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  // Fast compression keeps the whole generation within seconds; the files stay small anyway.
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, canvas.Width(), canvas.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows(canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y)
    rows[y] = const_cast<png_bytep>(&canvas.Pixels()[size_t(y) * canvas.Width() * 4]);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk may show only here.
  return std::fclose(file) == 0;
}

}  // namespace datagen
