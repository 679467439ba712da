// The yardstick for a whole run: a program that does nothing but read the
// design and write a new file, through the same system calls the tool uses.
//   copy_design design.txt out.txt          copies the design
//   copy_design design.txt out.txt BYTES    writes BYTES bytes: the design
//                                           repeated, as large as the tool's
//                                           output for it
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

char buffer[1 << 16];

bool WriteAll(int out, const char* bytes, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t written = ::write(out, bytes + done, size - done);
    if (written <= 0) {
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Reads the whole design (a design is far smaller than the buffer), then
// writes it over and over, a buffer at a time, until size bytes are out.
int WriteSized(int in, int out, unsigned long size) {
  size_t have = 0;
  for (ssize_t got;
       have < sizeof buffer && (got = ::read(in, buffer + have, sizeof buffer - have)) != 0;) {
    if (got < 0) {
      return 100;
    }
    have += static_cast<size_t>(got);
  }
  if (have == 0) {
    buffer[have++] = ' ';  // an empty design: blanks, as many as asked for
  }
  for (size_t filled = have; filled < sizeof buffer; filled *= 2) {
    std::memcpy(buffer + filled, buffer, std::min(filled, sizeof buffer - filled));
  }
  for (unsigned long left = size; left > 0;) {
    const size_t piece = left < sizeof buffer ? left : sizeof buffer;
    if (!WriteAll(out, buffer, piece)) {
      return 101;
    }
    left -= piece;
  }
  return 0;
}

int Copy(int in, int out) {
  for (ssize_t got; (got = ::read(in, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      return 100;
    }
    if (!WriteAll(out, buffer, static_cast<size_t>(got))) {
      return 101;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    return 2;
  }
  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (in < 0 || out < 0) {
    return 1;
  }
  const int status =
      argc == 4 ? WriteSized(in, out, std::strtoul(argv[3], nullptr, 10)) : Copy(in, out);
  if (status != 0) {
    return status;
  }
  return ::close(in) == 0 && ::close(out) == 0 ? 0 : 101;
}
