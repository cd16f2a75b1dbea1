#include "runtime/input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rt {

int open_regular_file(const std::string& path) {
  // Not blocking, so that opening a FIFO without a writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

FileBytes read_regular_file(const std::string& path, std::size_t max_bytes) {
  FileBytes file;
  const int fd = open_regular_file(path);
  if (fd < 0) return file;
  // One byte more than the cap tells a file that is too large.
  file.bytes.resize(max_bytes + 1);
  std::size_t size = 0;
  for (;;) {
    const ssize_t n = ::read(fd, file.bytes.data() + size, file.bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      file.found = n == 0;
      break;
    }
    size += static_cast<std::size_t>(n);
    if (size > max_bytes) {
      file.found = file.too_large = true;
      size = 0;
      break;
    }
  }
  ::close(fd);
  file.bytes.resize(file.found ? size : 0);
  return file;
}

}  // namespace rt
