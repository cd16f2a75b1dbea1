// Files read at start (fonts, pictures) come from outside: only regular files
// are opened, and never read beyond a cap, so that a FIFO, a device or an
// endless stream is taken as a missing file rather than a hang or unbounded
// memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// A descriptor open for reading on `path` when it is a regular file, else -1.
int open_regular_file(const std::string& path);

struct FileBytes {
  bool found = false;      // a regular file was opened and read
  bool too_large = false;  // it holds more than the cap: `bytes` is then empty
  std::vector<uint8_t> bytes;
};

// The whole content of a regular file of at most `max_bytes` bytes.
FileBytes read_regular_file(const std::string& path, std::size_t max_bytes);

}  // namespace rt
