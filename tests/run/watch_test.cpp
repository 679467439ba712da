// The watch loop with the system replaced by files in memory and scripted
// news: what runs when, and the line each run leaves on standard error.
#include "run/watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "run/options.h"
#include "run/run.h"
#include "support/fake_platform.h"

namespace boxsmith {
namespace {

using testing::FakeFiles;

// The console a terminal, so that the preview's clearing of the screen shows.
struct WatchPlatform : testing::FakePlatform {
  WatchPlatform() { files.terminal = true; }
};

const std::string kFirst = " Name: <      >\n\n   { Ok }\n\n";
const std::string kSecond = " Name: <      >\n\n   { Ok }  { Print }\n\n";
const std::string kBroken = " Name: <      \n";

// Saves a design the way editors do: new bytes, a new stamp.
std::function<void(FakeFiles&)> Save(const std::string& bytes) {
  return [bytes](FakeFiles& files) {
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

int WatchWith(WatchPlatform& platform, std::vector<std::string> parameters) {
  const ParsedCommandLine parsed = ParseCommandLine(parameters);
  EXPECT_EQ(parsed.error, "");
  return Watch(parameters, parsed.options, platform);
}

constexpr std::string_view kWatching = ". Watching for changes (Ctrl-C ends).";

TEST(Watch, RunsAgainOnEachChangeOnlyAndEndsWithStatusZeroOnCtrlC) {
  WatchPlatform platform;
  Save(kFirst)(platform.files);
  platform.script = {
      {nullptr, WatchWake::TimedOut},                            // nothing happened
      {[](FakeFiles& f) { f.contents["/work/d.BXS"] += "x"; }},  // news of another file
      {Save(kSecond)},                                           // a change...
      {nullptr, WatchWake::TimedOut},                            // ...that holds still: run
      {[](FakeFiles& f) { f.contents.erase("/work/d.txt"); }},   // removed...
      {nullptr, WatchWake::TimedOut},  // ...and still gone: a run finds it missing
      {Save(kBroken)},                 // back, with a warning
      {nullptr, WatchWake::TimedOut},
  };
  EXPECT_EQ(WatchWith(platform, {"d.txt", "--watch"}), 0);
  EXPECT_EQ(platform.reads, 3);
  EXPECT_EQ(platform.files.writes["/work/d.BXS"], 3);
  const std::vector<std::string> errors = Lines(platform.errors);
  ASSERT_EQ(errors.size(), 8u) << platform.errors;
  EXPECT_EQ(errors[0], "[12:00:00] d.txt: wrote /work/d.BXS, no warnings" + std::string(kWatching));
  EXPECT_EQ(errors[1], "[12:00:00] d.txt: wrote /work/d.BXS, no warnings" + std::string(kWatching));
  // As the command line said --watch, the run tells why on standard error.
  EXPECT_EQ(errors[2], "boxsmith: error: d.txt: Fake failure");
  EXPECT_EQ(errors[3], "[12:00:00] d.txt: missing" + std::string(kWatching));
  // A watched run reports every warning, as --warnings does.
  EXPECT_EQ(errors[4].rfind("d.txt:1:8: warning: ", 0), 0u) << errors[4];
  EXPECT_EQ(errors[7], "[12:00:00] d.txt: wrote /work/d.BXS, 1 warning" + std::string(kWatching));
  EXPECT_EQ(platform.console, "");
  // The last output is the broken design's: an input line and no button.
  EXPECT_NE(platform.files.contents["/work/d.BXS"].find("PInputLine"), std::string::npos);
  EXPECT_EQ(platform.files.contents["/work/d.BXS"].find("PButton"), std::string::npos);
}

TEST(Watch, ADesignStillBeingWrittenRunsOnceItHoldsStill) {
  WatchPlatform platform;
  Save(kFirst)(platform.files);
  platform.script = {
      {Save(" Name: <")},              // the first half of a save
      {nullptr, WatchWake::Changed},   // news before the stamp changes: wait on
      {Save(kSecond)},                 // the rest, before the design held still
      {nullptr, WatchWake::TimedOut},  // quiet: run
  };
  EXPECT_EQ(WatchWith(platform, {"d.txt", "--watch"}), 0);
  // One run for the first design, one for the whole second: none for the half.
  EXPECT_EQ(platform.reads, 2);
  EXPECT_EQ(platform.errors.find(": warning: "), std::string::npos) << platform.errors;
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
      {{"d.txt", "--preview", "--color=never"}, kBroken, "shown, 1 warning"},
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
    WatchPlatform platform;
    platform.files.contents["/work/d.txt"] = c.design;
    std::vector<std::string> parameters = c.parameters;
    parameters.push_back("--watch");
    EXPECT_EQ(WatchWith(platform, parameters), 0);
    const std::string said =
        "[12:00:00] " + c.parameters[0] + ": " + c.said + std::string(kWatching);
    const bool preview = c.parameters[1] == "--preview";
    const std::vector<std::string> errors = Lines(platform.errors);
    if (preview && c.said != "missing") {
      // On a terminal the status is the screen's bottom row.
      EXPECT_EQ(Lines(platform.console).back(), said.substr(0, 80));
    } else {
      ASSERT_FALSE(errors.empty());
      EXPECT_EQ(errors.back(), said);
    }
    EXPECT_EQ(platform.console.rfind("<clear>", 0) == 0, preview) << c.said;
  }
}

// A preview on an 80 by 25 terminal keeps to its 25 rows: the warnings
// come before it, and the run's status takes the place of the program's
// status line, with no line end after it that would scroll the screen.
TEST(Watch, APreviewOnATerminalKeepsToTheScreenWithTheStatusAtTheBottom) {
  WatchPlatform platform;
  platform.files.contents["/work/d.txt"] = kBroken;
  EXPECT_EQ(WatchWith(platform, {"d.txt", "--preview", "--color=never", "--watch"}), 0);
  const std::string& console = platform.console;
  ASSERT_EQ(console.rfind("<clear>", 0), 0u);
  // 25 rows, the last one ended only when Ctrl-C ends the watch.
  EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 25);
  const std::vector<std::string> rows = Lines(console.substr(7));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], " See It");
  EXPECT_EQ(rows[24],
            ("[12:00:00] d.txt: shown, 1 warning" + std::string(kWatching)).substr(0, 80));
  // The warning went to standard error, before the screen was drawn.
  EXPECT_NE(platform.errors.find("warning:"), std::string::npos);
  EXPECT_EQ(platform.errors.find("Watching"), std::string::npos);

  // In colour the status has the status line's colours, over all 80 columns.
  WatchPlatform colored;
  colored.files.contents["/work/d.txt"] = kBroken;
  EXPECT_EQ(WatchWith(colored, {"d.txt", "--preview", "--format=ansi", "--watch"}), 0);
  const std::vector<std::string> colorRows = Lines(colored.console.substr(7));
  ASSERT_EQ(colorRows.size(), 25u);
  EXPECT_EQ(colorRows[24].rfind("\x1b[0;30;47m[12:00:00] d.txt: shown", 0), 0u) << colorRows[24];
  EXPECT_EQ(colorRows[24].size(), std::string("\x1b[0;30;47m\x1b[0m").size() + 80);

  // A cut preview or a picture is no screen: the status follows on
  // standard error, as for any run.
  for (const char* form : {"--crop", "--format=svg"}) {
    WatchPlatform other;
    other.files.contents["/work/d.txt"] = kBroken;
    EXPECT_EQ(WatchWith(other, {"d.txt", "--preview", form, "--watch"}), 0);
    EXPECT_NE(other.errors.find("d.txt: shown, 1 warning"), std::string::npos) << form;
  }
}

// A picture kept in a file: replaced after each run, the console left alone.
TEST(Watch, APreviewToAFileIsReplacedAfterEachRun) {
  WatchPlatform platform;
  platform.files.contents["/work/d.txt"] = kFirst;
  platform.script = {
      {Save(kSecond)},
      {nullptr, WatchWake::TimedOut},
  };
  EXPECT_EQ(
      WatchWith(platform, {"d.txt", "--preview", "--format=svg", "--output=p.svg", "--watch"}), 0);
  EXPECT_EQ(platform.console, "");
  EXPECT_EQ(platform.files.writes["p.svg"], 2);
  EXPECT_EQ(platform.files.contents.count("p.svg.new"), 0u);
  EXPECT_EQ(platform.files.contents["p.svg"].rfind("<svg", 0), 0u);
  const std::vector<std::string> errors = Lines(platform.errors);
  ASSERT_EQ(errors.size(), 2u) << platform.errors;
  EXPECT_EQ(errors[1], "[12:00:00] d.txt: wrote p.svg, no warnings" + std::string(kWatching));
}

TEST(Watch, WithoutTheSystemsNewsTheLineSaysThatItLooksAgainAndAgain) {
  WatchPlatform platform;
  platform.notified = false;
  Save(kFirst)(platform.files);
  platform.script = {{Save(kSecond), WatchWake::TimedOut}, {nullptr, WatchWake::TimedOut}};
  EXPECT_EQ(WatchWith(platform, {"d.txt", "--check", "--watch"}), 0);
  const std::vector<std::string> errors = Lines(platform.errors);
  ASSERT_EQ(errors.size(), 2u) << platform.errors;
  EXPECT_EQ(errors[1],
            "[12:00:00] d.txt: checked, no warnings. Looking for changes twice a second "
            "(Ctrl-C ends).");
}

TEST(Watch, AWatchedRunWritesWhatAPlainRunWrites) {
  // The unit's header names the command that writes it again: --watch is
  // not part of it, wherever it stood.
  for (const std::vector<std::string>& plain :
       {std::vector<std::string>{"d.txt", "--unit", "--title", "--watch"},
        std::vector<std::string>{"d.txt", "--lang=cpp", "--", "-P"}}) {
    WatchPlatform once;
    once.files.contents["/work/d.txt"] = kFirst;
    ASSERT_EQ(boxsmith::Run(plain, once), 0);
    WatchPlatform watched;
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
