// The operating system replaced by files and a console in memory, for the
// run and the watch loop: files can be made to fail where a test says, and
// a watch follows a script of what happens to the files while it waits.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/paths.h"
#include "run/platform.h"

namespace boxsmith::testing {

struct FakeFiles {
  std::map<std::string, std::string> contents;
  std::map<std::string, std::string> sameAs;  // a name that is a link to another
  std::map<std::string, int> writes;          // how often each file was written, for its stamp
  std::string failReadOf;                     // reading this file fails after failReadAfter bytes
  std::size_t failReadAfter = 0;
  bool failInputClose = false;
  std::string failWriteOf;
  bool failOutputClose = false;
  bool failConsole = false;
  bool terminal = false;

  std::string Resolve(const std::string& name) const {
    const auto link = sameAs.find(name);
    return link == sameAs.end() ? name : link->second;
  }
};

class FakeInput final : public InputFile {
 public:
  FakeInput(FakeFiles& files, std::string name) : files_(files), name_(std::move(name)) {}
  bool Close() override { return !files_.failInputClose; }
  const std::string& name() const { return name_; }

 protected:
  // Hands the bytes out three at a time, failing where the files say.
  long ReadBlock(char* buffer, std::size_t size) override {
    const std::string& bytes = files_.contents[name_];
    if (name_ == files_.failReadOf && pos_ >= files_.failReadAfter) {
      return -1;
    }
    std::size_t n = std::min({size, std::size_t{3}, bytes.size() - pos_});
    if (name_ == files_.failReadOf) {
      n = std::min(n, files_.failReadAfter - pos_);
    }
    bytes.copy(buffer, n, pos_);
    pos_ += n;
    return static_cast<long>(n);
  }

 private:
  FakeFiles& files_;
  std::string name_;
  std::size_t pos_ = 0;
};

class FakeOutput final : public OutputFile {
 public:
  FakeOutput(FakeFiles& files, std::string name) : files_(files), name_(std::move(name)) {}
  bool Write(std::string_view bytes) override {
    if (name_ == files_.failWriteOf) {
      return false;
    }
    files_.contents[name_] += bytes;
    return true;
  }
  bool Close() override { return !files_.failOutputClose; }

 private:
  FakeFiles& files_;
  std::string name_;
};

// Bytes held aside and put in the file's place when closed, as a file
// renamed over it; a replacement never closed leaves the file as it was.
class FakeReplacement final : public OutputFile {
 public:
  FakeReplacement(FakeFiles& files, std::string name) : files_(files), name_(std::move(name)) {}
  ~FakeReplacement() override {
    if (!done_) {
      files_.contents.erase(name_ + ".new");
    }
  }
  bool Write(std::string_view bytes) override {
    if (name_ == files_.failWriteOf) {
      return false;
    }
    files_.contents[name_ + ".new"] += bytes;
    return true;
  }
  bool Close() override {
    if (files_.failOutputClose) {
      return false;
    }
    files_.contents[name_] = files_.contents[name_ + ".new"];
    files_.contents.erase(name_ + ".new");
    ++files_.writes[name_];
    done_ = true;
    return true;
  }

 private:
  FakeFiles& files_;
  std::string name_;
  bool done_ = false;
};

// One step of a watch's script: what happens to the files during a wait,
// and how the wait ends. When the script is over, Ctrl-C is pressed.
struct WatchStep {
  std::function<void(FakeFiles&)> happen;
  WatchWake wake = WatchWake::Changed;
};

class ScriptedWatch final : public FileWatch {
 public:
  ScriptedWatch(FakeFiles& files, std::deque<WatchStep>& script, bool notified)
      : files_(files), script_(script), notified_(notified) {}
  bool Notified() const override { return notified_; }
  WatchWake Wait(std::chrono::milliseconds) override {
    if (script_.empty()) {
      return WatchWake::Interrupted;
    }
    WatchStep step = std::move(script_.front());
    script_.pop_front();
    if (step.happen) {
      step.happen(files_);
    }
    return step.wake;
  }

 private:
  FakeFiles& files_;
  std::deque<WatchStep>& script_;
  bool notified_;
};

// The working directory is /work.
class FakePlatform : public Platform {
 public:
  bool ClearScreen() override {
    if (files.terminal) {
      console += "<clear>";
    }
    return !files.failConsole;
  }
  bool WriteConsoleLine(std::string_view text) override {
    console += std::string(text) + "\n";
    return !files.failConsole;
  }
  bool WriteConsoleUnended(std::string_view text) override {
    console += std::string(text);
    return !files.failConsole;
  }
  bool FlushConsole() override { return !files.failConsole; }
  bool IsConsoleTerminal() override { return files.terminal; }
  bool WriteErrorLine(std::string_view text) override {
    errors += std::string(text) + "\n";
    return true;
  }
  std::string ChangeExtension(std::string& path, std::string_view newExt) override {
    return ChangeExtensionSlash(path, newExt, "/work");
  }
  std::unique_ptr<InputFile> OpenInput(const std::string& name) override {
    opened.push_back(name);
    const std::string file = files.Resolve(Full(name));
    if (!files.contents.count(file)) {
      return nullptr;
    }
    ++reads;
    return std::make_unique<FakeInput>(files, file);
  }
  bool IsSameFile(InputFile& input, const std::string& name) override {
    return static_cast<FakeInput&>(input).name() == files.Resolve(name);
  }
  std::unique_ptr<OutputFile> OpenOutput(const std::string& name) override {
    if (name.rfind("/missing/", 0) == 0) {
      return nullptr;
    }
    const std::string file = files.Resolve(name);
    files.contents[file].clear();
    ++files.writes[file];
    return std::make_unique<FakeOutput>(files, file);
  }
  std::unique_ptr<OutputFile> OpenReplacement(const std::string& name) override {
    if (name.rfind("/missing/", 0) == 0) {
      return nullptr;
    }
    const std::string file = files.Resolve(name);
    files.contents[file + ".new"].clear();
    return std::make_unique<FakeReplacement>(files, file);
  }
  FileStart ReadFileStart(const std::string& name, std::size_t most) override {
    FileStart start;
    const auto file = files.contents.find(files.Resolve(name));
    if (file != files.contents.end()) {
      start = {true, true, file->second.substr(0, most)};
    }
    return start;
  }
  std::string FailureReason() override { return reason; }
  std::unique_ptr<OutputFile> OpenStandardOutput() override {
    return std::make_unique<FakeOutput>(files, "<standard output>");
  }
  std::unique_ptr<FileWatch> WatchFile(const std::string&) override {
    return std::make_unique<ScriptedWatch>(files, script, notified);
  }
  FileStamp StampOf(const std::string& name) override {
    FileStamp stamp;
    const auto file = files.contents.find(Full(name));
    if (file != files.contents.end()) {
      stamp.exists = true;
      stamp.size = file->second.size();
      stamp.modified = files.writes[Full(name)];
    }
    return stamp;
  }
  std::string TimeOfDay() override { return "12:00:00"; }

  static std::string Full(const std::string& name) { return ExpandSlashPath(name, "/work"); }

  FakeFiles files;
  std::deque<WatchStep> script;
  bool notified = true;  // does the system report changes?
  std::string console;
  std::string errors;  // what went to standard error
  std::vector<std::string> opened;
  int reads = 0;                        // inputs opened
  std::string reason = "Fake failure";  // what the system says of any failure
};

}  // namespace boxsmith::testing
