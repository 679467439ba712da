// The yardstick for a whole run: a program that does nothing but copy the
// design to a new file, through the same system calls the tool uses.
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    return 2;
  }
  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (in < 0 || out < 0) {
    return 1;
  }
  static char buffer[1 << 16];
  for (ssize_t got; (got = ::read(in, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      return 100;
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t written = ::write(out, buffer + done, static_cast<size_t>(got - done));
      if (written <= 0) {
        return 101;
      }
      done += written;
    }
  }
  return ::close(in) == 0 && ::close(out) == 0 ? 0 : 101;
}
