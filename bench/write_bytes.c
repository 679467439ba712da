/* The lowest yardstick for a whole run: a static C program, with no C++
   runtime to start, that writes a file's bytes to a new file through the
   same system calls the tool uses.
     write_bytes expected.out out.txt    writes expected.out's bytes to out.txt
   Given the tool's own output as expected.out, it writes the same bytes. */
#include <fcntl.h>
#include <unistd.h>

static char buffer[1 << 16];

static int write_all(int out, const char* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t written = write(out, bytes + done, size - done);
    if (written <= 0) {
      return 0;
    }
    done += (size_t)written;
  }
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    return 2;
  }
  const int in = open(argv[1], O_RDONLY | O_CLOEXEC);
  const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (in < 0 || out < 0) {
    return 1;
  }
  for (;;) {
    const ssize_t got = read(in, buffer, sizeof buffer);
    if (got < 0) {
      return 100;
    }
    if (got == 0) {
      break;
    }
    if (!write_all(out, buffer, (size_t)got)) {
      return 101;
    }
  }
  return close(in) == 0 && close(out) == 0 ? 0 : 101;
}
