// The only door to the operating system: console, files, names, directory.
// The run itself goes through this interface, so tests can stand in for it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "design/byte_source.h"

namespace boxsmith {

class InputFile : public BlockSource {
 public:
  // False when closing failed.
  virtual bool Close() = 0;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Stores all bytes; false on a failed or short write.
  virtual bool Write(std::string_view bytes) = 0;
  // False when flushing or closing failed.
  virtual bool Close() = 0;
};

// What a watch knows of a file between two looks: enough to tell that it
// was written, replaced, removed or created again.
struct FileStamp {
  bool exists = false;
  std::uint64_t identity = 0;  // which file the name leads to (replaced files differ)
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // last write, in the system's own unit
  std::int64_t changed = 0;   // last change of the file's entry, where the system keeps one
  bool operator==(const FileStamp&) const = default;
};

// What a look at the start of a file found.
struct FileStart {
  bool exists = false;  // something is there under the name
  bool read = false;    // and its first bytes were read
  std::string bytes;
};

enum class WatchWake { Changed, TimedOut, Interrupted };

// A watch on one file, kept by the system's change notification where
// there is one. While a watch lives, Ctrl-C ends a wait, not the process.
class FileWatch {
 public:
  virtual ~FileWatch() = default;
  // Does the system report changes, or does the watch only wake on time?
  virtual bool Notified() const = 0;
  // Waits until the system reports news of the file (written, created,
  // renamed, removed: perhaps a change), the time is up or Ctrl-C was
  // pressed. News may be false: a look at the file's stamp decides.
  virtual WatchWake Wait(std::chrono::milliseconds timeout) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Clears the screen when the console is a terminal; false on a failure.
  virtual bool ClearScreen() = 0;
  // Writes text and a line end to standard output; false on a failure.
  virtual bool WriteConsoleLine(std::string_view text) = 0;
  // Pushes out what the console holds; false on a failure.
  virtual bool FlushConsole() = 0;
  // Writes text with no line end after it, so that a screen's last row
  // does not scroll the terminal; a system that cannot ends the line.
  virtual bool WriteConsoleUnended(std::string_view text) { return WriteConsoleLine(text); }
  // Is standard output a terminal (so that colours can be shown)?
  virtual bool IsConsoleTerminal() = 0;
  // Writes text and a line end to standard error at once; false on a failure.
  virtual bool WriteErrorLine(std::string_view text) = 0;

  // Writes text made of whole lines, each ending in "\n", as the two above
  // do; a system that can writes a long text in one piece.
  virtual bool WriteConsoleText(std::string_view text) {
    return ForEachLine(text, [this](std::string_view line) { return WriteConsoleLine(line); });
  }
  virtual bool WriteErrorText(std::string_view text) {
    return ForEachLine(text, [this](std::string_view line) { return WriteErrorLine(line); });
  }

  // Expands path in place by this system's rule and returns the expanded
  // directory and base name with newExt.
  virtual std::string ChangeExtension(std::string& path, std::string_view newExt) = 0;
  // The absolute name of a file as an editor opens it; by default the
  // expanded name of the rule above.
  virtual std::string AbsoluteName(const std::string& name) {
    std::string expanded = name;
    ChangeExtension(expanded, "");
    return expanded;
  }

  // An open design file, or null when it cannot be opened or is no file.
  virtual std::unique_ptr<InputFile> OpenInput(const std::string& name) = 0;
  // Is the file named name the open design itself (through any link)?
  virtual bool IsSameFile(InputFile& input, const std::string& name) = 0;
  // A new or emptied output file, or null when it cannot be created.
  virtual std::unique_ptr<OutputFile> OpenOutput(const std::string& name) = 0;

  // A file written beside name that takes name's place only when it is
  // closed: until then, and when the run fails first, whatever name holds
  // stays as it is, and the file beside it is removed. Null when it cannot
  // be created.
  virtual std::unique_ptr<OutputFile> OpenReplacement(const std::string& name) = 0;
  // The first bytes (at most most) of the file named name, to tell whose
  // it is.
  virtual FileStart ReadFileStart(const std::string& name, std::size_t most) = 0;
  // Why the last file operation that failed did, in the system's words
  // ("No such file or directory"); empty when the system did not say.
  virtual std::string FailureReason() { return {}; }

  // Standard output as an output file: its bytes go out as they are, with no
  // line ends added, and closing it leaves it open for the console.
  virtual std::unique_ptr<OutputFile> OpenStandardOutput() = 0;

  // Starts watching the file named name (which need not exist); null when
  // this system cannot watch at all.
  virtual std::unique_ptr<FileWatch> WatchFile(const std::string& name) {
    (void)name;
    return nullptr;
  }
  // The file's stamp now; a name that leads to no file gives one that does
  // not exist.
  virtual FileStamp StampOf(const std::string& name) {
    (void)name;
    return {};
  }
  // The local time of day as HH:MM:SS.
  virtual std::string TimeOfDay() { return "--:--:--"; }

 private:
  template <typename Write>
  static bool ForEachLine(std::string_view text, Write write) {
    bool ok = true;
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      ok = write(text.substr(0, end)) && ok;
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    return ok;
  }
};

}  // namespace boxsmith
