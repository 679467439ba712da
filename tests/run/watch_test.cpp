// The watch loop with the system replaced by files in memory and scripted
// news: what runs when, and the line each run leaves on standard error.
#include "run/watch.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "run/options.h"
#include "run/paths.h"
#include "run/run.h"

namespace boxsmith {
namespace {

struct Files {
  std::map<std::string, std::string> contents;
  std::map<std::string, int> writes;  // how often each file was written, for its stamp
};

class MemoryInput final : public InputFile {
 public:
  explicit MemoryInput(std::string bytes) : bytes_(std::move(bytes)) {}
  bool Close() override { return true; }

 protected:
  long ReadBlock(char* buffer, std::size_t size) override {
    const std::size_t n = bytes_.copy(buffer, size, pos_);
    pos_ += n;
    return static_cast<long>(n);
  }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

class MemoryOutput final : public OutputFile {
 public:
  MemoryOutput(Files& files, std::string name) : files_(files), name_(std::move(name)) {}
  bool Write(std::string_view bytes) override {
    files_.contents[name_] += bytes;
    return true;
  }
  bool Close() override { return true; }

 private:
  Files& files_;
  std::string name_;
};

// One step of the script: what happens to the files during a wait, and how
// the wait ends. When the script is over, Ctrl-C is pressed.
struct Step {
  std::function<void(Files&)> happen;
  WatchWake wake = WatchWake::Changed;
};

class ScriptedWatch final : public FileWatch {
 public:
  ScriptedWatch(std::deque<Step>& script, bool notified) : script_(script), notified_(notified) {}
  bool Notified() const override { return notified_; }
  WatchWake Wait(std::chrono::milliseconds) override {
    if (script_.empty()) {
      return WatchWake::Interrupted;
    }
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step.happen) {
      step.happen(files_ ? *files_ : dummy_);
    }
    return step.wake;
  }
  Files* files_ = nullptr;

 private:
  std::deque<Step>& script_;
  bool notified_;
  Files dummy_;
};

class MemoryPlatform final : public Platform {
 public:
  bool ClearScreen() override {
    console += "<clear>";
    return true;
  }
  bool WriteConsoleLine(std::string_view text) override {
    console += std::string(text) + "\n";
    return true;
  }
  bool FlushConsole() override { return true; }
  bool IsConsoleTerminal() override { return false; }
  bool WriteErrorLine(std::string_view text) override {
    errors += std::string(text) + "\n";
    return true;
  }
  std::string ChangeExtension(std::string& path, std::string_view newExt) override {
    return ChangeExtensionSlash(path, newExt, "/work");
  }
  std::unique_ptr<InputFile> OpenInput(const std::string& name) override {
    const auto file = files.contents.find(Full(name));
    if (file == files.contents.end()) {
      return nullptr;
    }
    ++reads;
    return std::make_unique<MemoryInput>(file->second);
  }
  bool IsSameFile(InputFile&, const std::string&) override { return false; }
  std::unique_ptr<OutputFile> OpenOutput(const std::string& name) override {
    files.contents[name].clear();
    ++files.writes[name];
    return std::make_unique<MemoryOutput>(files, name);
  }
  std::unique_ptr<OutputFile> OpenStandardOutput() override { return OpenOutput("<stdout>"); }
  std::unique_ptr<FileWatch> WatchFile(const std::string&) override {
    auto watch = std::make_unique<ScriptedWatch>(script, notified);
    watch->files_ = &files;
    return watch;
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

  Files files;
  std::deque<Step> script;
  bool notified = true;  // does the system report changes?
  std::string console;
  std::string errors;
  int reads = 0;
};

const std::string kFirst = " Name: <      >\n\n   { Ok }\n\n";
const std::string kSecond = " Name: <      >\n\n   { Ok }  { Print }\n\n";
const std::string kBroken = " Name: <      \n";

// Saves a design the way editors do: new bytes, a new stamp.
std::function<void(Files&)> Save(const std::string& bytes) {
  return [bytes](Files& files) {
    files.contents["/work/d.txt"] = bytes;
    ++files.writes["/work/d.txt"];
  };
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
    lines.push_back(text.substr(from, end - from));
  }
  return lines;
}

int WatchWith(MemoryPlatform& platform, std::vector<std::string> parameters) {
  const ParsedCommandLine parsed = ParseCommandLine(parameters);
  EXPECT_EQ(parsed.error, "");
  return Watch(parameters, parsed.options, platform);
}

constexpr std::string_view kWatching = ". Watching for changes (Ctrl-C ends).";

TEST(Watch, RunsAgainOnEachChangeOnlyAndEndsWithStatusZeroOnCtrlC) {
  MemoryPlatform platform;
  Save(kFirst)(platform.files);
  platform.script = {
      {nullptr, WatchWake::TimedOut},         // nothing happened
      {[](Files& f) { f.contents["/work/d.BXS"] += "x"; }},  // news of another file
      {Save(kSecond)},                        // a change...
      {nullptr, WatchWake::TimedOut},         // ...that holds still: run
      {[](Files& f) { f.contents.erase("/work/d.txt"); }},  // removed...
      {nullptr, WatchWake::TimedOut},         // ...and still gone: a run finds it missing
      {Save(kBroken)},                        // back, with a warning
      {nullptr, WatchWake::TimedOut},
  };
  EXPECT_EQ(WatchWith(platform, {"d.txt", "--watch"}), 0);
  EXPECT_EQ(platform.reads, 3);
  EXPECT_EQ(platform.files.writes["/work/d.BXS"], 3);
  const std::vector<std::string> errors = Lines(platform.errors);
  ASSERT_EQ(errors.size(), 7u) << platform.errors;
  EXPECT_EQ(errors[0], "[12:00:00] d.txt: wrote /work/d.BXS, no warnings" + std::string(kWatching));
  EXPECT_EQ(errors[1], "[12:00:00] d.txt: wrote /work/d.BXS, no warnings" + std::string(kWatching));
  EXPECT_EQ(errors[2], "[12:00:00] d.txt: missing" + std::string(kWatching));
  // A watched run reports every warning, as --warnings does.
  EXPECT_EQ(errors[3].rfind("d.txt:1:8: warning: ", 0), 0u) << errors[3];
  EXPECT_EQ(errors[6], "[12:00:00] d.txt: wrote /work/d.BXS, 1 warning" + std::string(kWatching));
  EXPECT_EQ(platform.console, "Couldn't open /work/d.txt\n");
  // The last output is the broken design's: an input line and no button.
  EXPECT_NE(platform.files.contents["/work/d.BXS"].find("PInputLine"), std::string::npos);
  EXPECT_EQ(platform.files.contents["/work/d.BXS"].find("PButton"), std::string::npos);
}

TEST(Watch, ADesignStillBeingWrittenRunsOnceItHoldsStill) {
  MemoryPlatform platform;
  Save(kFirst)(platform.files);
  platform.script = {
      {Save(" Name: ")},                    // the first half of a save
      {Save(kSecond)},                      // the rest, before the design held still
      {nullptr, WatchWake::Changed},        // news, but the stamp held: wait on
      {nullptr, WatchWake::TimedOut},       // quiet: run
  };
  EXPECT_EQ(WatchWith(platform, {"d.txt", "--watch"}), 0);
  EXPECT_EQ(platform.reads, 2);
  EXPECT_NE(platform.files.contents["/work/d.BXS"].find("cmPrint"), std::string::npos);
}

TEST(Watch, EachModeSaysWhatItDidAndAPreviewIsDrawnAfresh) {
  struct Case {
    std::vector<std::string> parameters;
    std::string design;
    std::string said;  // what the status line says of the run
  };
  const Case cases[] = {
      {{"d.txt", "--check"}, kFirst, "checked, no warnings"},
      {{"d.txt", "--check"}, kBroken, "checked, 1 warning"},
      {{"d.txt", "--preview"}, kBroken, "shown, 1 warning"},
      {{"d.txt", "--explain"}, kFirst, "explained, no warnings"},
      {{"d.txt", "-P"}, kFirst, "wrote TESTDIAL.PAS, no warnings"},
      {{"d.txt", "--unit", "--lang", "cpp"}, kFirst, "wrote /work/d.hpp, no warnings"},
      {{"d.txt", "--lang=cpp", "--output", "gen/d.hpp"}, kFirst, "wrote gen/d.hpp, no warnings"},
      {{"missing.txt", "--preview"}, kFirst, "missing"},
      // Warnings that --warn=error makes status 1 are news, not a failure.
      {{"d.txt", "--warn=error"}, kBroken, "wrote /work/d.BXS, 1 warning"},
      {{"d.txt", "--check", "--warn=no-unclosed"}, kBroken, "checked, no warnings"},
  };
  for (const Case& c : cases) {
    MemoryPlatform platform;
    platform.files.contents["/work/d.txt"] = c.design;
    std::vector<std::string> parameters = c.parameters;
    parameters.push_back("--watch");
    EXPECT_EQ(WatchWith(platform, parameters), 0);
    const std::vector<std::string> errors = Lines(platform.errors);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(),
              "[12:00:00] " + c.parameters[0] + ": " + c.said + std::string(kWatching));
    const bool preview = c.parameters[1] == "--preview";
    EXPECT_EQ(platform.console.rfind("<clear>", 0) == 0, preview) << c.said;
  }
}

TEST(Watch, WithoutTheSystemsNewsTheLineSaysThatItLooksAgainAndAgain) {
  MemoryPlatform platform;
  platform.notified = false;
  Save(kFirst)(platform.files);
  platform.script = {{Save(kSecond), WatchWake::TimedOut}, {nullptr, WatchWake::TimedOut}};
  EXPECT_EQ(WatchWith(platform, {"d.txt", "--check", "--watch"}), 0);
  const std::vector<std::string> errors = Lines(platform.errors);
  ASSERT_EQ(errors.size(), 2u) << platform.errors;
  EXPECT_EQ(errors[1], "[12:00:00] d.txt: checked, no warnings. Looking for changes twice a second "
                       "(Ctrl-C ends).");
}

TEST(Watch, AWatchedRunWritesWhatAPlainRunWrites) {
  // The unit's header names the command that writes it again: --watch is
  // not part of it, wherever it stood.
  for (const std::vector<std::string>& plain :
       {std::vector<std::string>{"d.txt", "--unit", "--title", "--watch"},
        std::vector<std::string>{"d.txt", "--lang=cpp", "--", "-P"}}) {
    MemoryPlatform once;
    once.files.contents["/work/d.txt"] = kFirst;
    ASSERT_EQ(boxsmith::Run(plain, once), 0);
    MemoryPlatform watched;
    watched.files.contents["/work/d.txt"] = kFirst;
    std::vector<std::string> parameters = plain;
    parameters.insert(parameters.begin() + 1, "--watch");
    EXPECT_EQ(WatchWith(watched, parameters), 0);
    EXPECT_EQ(watched.files.contents, once.files.contents);
  }
}

TEST(Watch, WithoutWatchLeavesValuesAndOrdinaryParameters) {
  using V = std::vector<std::string>;
  const std::pair<V, V> cases[] = {
      {{"d.txt", "--watch", "-P"}, {"d.txt", "-P"}},
      {{"--watch", "d.txt", "--watch"}, {"d.txt"}},
      {{"d.txt", "--title", "--watch", "--watch"}, {"d.txt", "--title", "--watch"}},
      {{"d.txt", "--title=--watch"}, {"d.txt", "--title=--watch"}},
      {{"d.txt", "--", "--watch"}, {"d.txt", "--", "--watch"}},
  };
  for (const auto& [given, kept] : cases) {
    EXPECT_EQ(WithoutWatch(given, ParseCommandLine(given).options), kept);
  }
}

}  // namespace
}  // namespace boxsmith
