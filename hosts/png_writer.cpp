/*
 * Writes a capture through libpng as an 8-bit RGB image, turning palette indices into colours one
 * row at a time.
 */
#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "hosts/headless_host.h"

namespace rt {

void write_png(const std::string& path, const Capture& capture) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // With no error handlers given, libpng reports a failure by jumping back to this setjmp, which
  // then returns non-zero; a failed set-up takes the same way out.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot encode " + path);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(capture.width), static_cast<png_uint_32>(capture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One buffer serves all rows, three bytes to a pixel: pixel 2 fills bytes 6 to 8.
  std::vector<png_byte> row(static_cast<size_t>(capture.width * 3));
  for (int y = 0; y < capture.height; ++y) {
    for (int x = 0; x < capture.width; ++x) {
      const Rgb c = capture.rgb(x, y);
      row[static_cast<size_t>(x * 3)] = c.r;
      row[static_cast<size_t>(x * 3 + 1)] = c.g;
      row[static_cast<size_t>(x * 3 + 2)] = c.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace rt
