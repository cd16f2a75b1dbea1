// The files of `shot` and `text`: a PNG of the visible page and the text grid.
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/headless_host.h"

namespace rt {
namespace {

// What went wrong inside libpng, with the system's reason when there is one.
struct PngTrouble {
  std::string message;
  int system_error = 0;
};

[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
  auto* trouble = static_cast<PngTrouble*>(png_get_error_ptr(png));
  trouble->message = message;
  trouble->system_error = errno;
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// Encodes the capture into the open file. libpng reports failures by a long
// jump back here, so this frame holds nothing that needs destroying: the
// row buffer belongs to the caller.
bool encode_png(png_structp png, png_infop info, FILE* file, const Capture& capture, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(capture.width), static_cast<png_uint_32>(capture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < capture.height; ++y) {
    for (int x = 0; x < capture.width; ++x) {
      const Rgb c = capture.rgb(x, y);
      row[x * 3] = c.r;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.b;
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

[[noreturn]] void cannot_write(const std::string& path, int system_error, const std::string& otherwise = "") {
  throw std::runtime_error("cannot write " + path + ": " +
                           (system_error ? std::strerror(system_error) : otherwise.c_str()));
}

FILE* open_for_writing(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) cannot_write(path, errno);
  return file;
}

// Closes the file; a write that failed, or a close that fails (a full disk
// shows only there), is reported.
void close_written(const std::string& path, FILE* file, bool written, int system_error) {
  errno = 0;
  if (std::fclose(file) != 0 && written) cannot_write(path, errno, "the file could not be closed");
  if (!written) cannot_write(path, system_error, "the file could not be written");
}

}  // namespace

void write_png(const std::string& path, const Capture& capture) {
  std::vector<png_byte> row(static_cast<size_t>(capture.width) * 3);
  PngTrouble trouble;
  FILE* file = open_for_writing(path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &trouble, on_png_error, on_png_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  errno = 0;
  const bool written = png && info && encode_png(png, info, file, capture, row.data());
  png_destroy_write_struct(&png, &info);
  close_written(path, file, written, trouble.system_error);
}

void write_text(const std::string& path, const Capture& capture) {
  FILE* file = open_for_writing(path);
  errno = 0;
  const bool written = std::fwrite(capture.text.data(), 1, capture.text.size(), file) == capture.text.size();
  close_written(path, file, written, errno);
}

}  // namespace rt
