// The built tool's --watch in a terminal of its own (a private tmux server,
// larger than the preview, so that the lines after it fit): the screen is
// read back and waited for by polling, never by a fixed pause.
#include <gtest/gtest.h>

#include <vector>

#include <atomic>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// The tool run in directory in a pane of 100 by 45, through the tests' one
// terminal driver. Its exit status lands in a file: bash goes on after a
// child that handled Ctrl-C itself.
class WatchTerminal {
 public:
  WatchTerminal(const fs::path& directory, const std::string& arguments, int columns = 100,
                int rows = 45)
      : terminal_(directory,
                  "exec bash -c " + Quoted(Quoted(BOXSMITH_BINARY) + " " + arguments +
                                           "; echo $? > status.new && mv status.new status"),
                  columns, rows),
        status_(directory / "status") {}

  bool started() const { return terminal_.started(); }
  std::string Screen() { return terminal_.Joined(); }
  std::string Plain() { return terminal_.Plain(); }
  void Keys(const std::string& key) { terminal_.Keys({key}); }

  // Polls the screen until ready holds; the failure shows the last screen.
  ::testing::AssertionResult WaitFor(const std::string& what,
                                     const std::function<bool(const std::string&)>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    std::string screen;
    while (std::chrono::steady_clock::now() < deadline) {
      screen = Screen();
      if (ready(screen)) {
        return ::testing::AssertionSuccess();
      }
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << "no " << what << " in time; the screen:\n" << screen;
  }

  ::testing::AssertionResult WaitForStatusZero() {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!fs::exists(status_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
    }
    if (!fs::exists(status_)) {
      return ::testing::AssertionFailure() << "the tool did not end; the screen:\n" << Screen();
    }
    const std::string status = ReadFile(status_);
    if (status == "0\n") {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "exit status " << status << "; the screen:\n"
                                         << Screen();
  }

 private:
  testing::Terminal terminal_;
  fs::path status_;
};

bool Has(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

std::size_t CountOf(const std::string& screen, const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = screen.find(text); at != std::string::npos;
       at = screen.find(text, at + 1)) {
    ++n;
  }
  return n;
}

std::string Design(const std::string& text) { return " " + text + " text\n\n   { Ok }\n\n"; }

TEST(WatchInTerminal, ThePreviewFollowsEverySaveAndCtrlCEndsWithStatusZero) {
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  TempDir dir;
  const fs::path design = dir.path() / "d.txt";
  WriteFile(design, Design("Alpha"));
  WatchTerminal terminal(dir.path(), "d.txt --preview --watch --color=never");
  // Drawn once, in place: a single status line under a single preview.
  const auto shows = [](const std::string& text, const std::string& said) {
    return [text, said](const std::string& s) {
      return Has(s, text + " text") && Has(s, "d.txt: " + said) && CountOf(s, "See It") == 1 &&
             CountOf(s, "Watching for changes") == 1;
    };
  };
  ASSERT_TRUE(terminal.WaitFor("first preview", shows("Alpha", "shown, no warnings")));

  WriteFile(design, Design("Bravo"));  // written over in place
  ASSERT_TRUE(terminal.WaitFor("preview after a write", shows("Bravo", "shown, no warnings")));
  EXPECT_FALSE(Has(terminal.Screen(), "Alpha"));

  // An editor's save: a new file renamed over the design.
  WriteFile(dir.path() / ".d.txt.new", Design("Charlie"));
  fs::rename(dir.path() / ".d.txt.new", design);
  ASSERT_TRUE(terminal.WaitFor("preview after a rename", shows("Charlie", "shown, no warnings")));

  WriteFile(design, " Delta: <     \n");
  ASSERT_TRUE(terminal.WaitFor("the broken design's warning", [](const std::string& s) {
    return Has(s, "d.txt:1:9: warning:") && Has(s, "[-Wunclosed]") &&
           Has(s, "d.txt: shown, 1 warning.");
  }));
  WriteFile(design, Design("Echo"));
  ASSERT_TRUE(terminal.WaitFor("the mended design's preview", shows("Echo", "shown, no warnings")));
  EXPECT_FALSE(Has(terminal.Screen(), "-Wunclosed"));

  fs::remove(design);
  ASSERT_TRUE(terminal.WaitFor("the missing design", [](const std::string& s) {
    return Has(s, "boxsmith: error: d.txt: No such file or directory") && Has(s, "d.txt: missing.");
  }));
  WriteFile(design, Design("Foxtrot"));
  ASSERT_TRUE(terminal.WaitFor("the design back", shows("Foxtrot", "shown, no warnings")));

  terminal.Keys("C-c");
  EXPECT_TRUE(terminal.WaitForStatusZero());
}

TEST(WatchInTerminal, EachSaveWritesTheOutputAgain) {
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  TempDir dir;
  const fs::path design = dir.path() / "forms" / "d.txt";
  fs::create_directories(design.parent_path());
  WriteFile(design, Design("Alpha"));
  WatchTerminal terminal(dir.path(), "forms/d.txt --unit --watch");
  const fs::path unit = dir.path() / "forms" / "d.pas";
  ASSERT_TRUE(terminal.WaitFor("the first run's line", [&](const std::string& s) {
    return Has(s, "forms/d.txt: wrote " + unit.string() + ", no warnings.");
  }));
  EXPECT_TRUE(Has(ReadFile(unit), "'Alpha text'"));
  WriteFile(design, Design("Bravo"));
  ASSERT_TRUE(terminal.WaitFor("the second run's line", [](const std::string& s) {
    return CountOf(s, ", no warnings. Watching for changes") == 2;
  }));
  const std::string text = ReadFile(unit);
  EXPECT_TRUE(Has(text, "'Bravo text'"));
  // The command that writes the unit again is the plain one.
  EXPECT_TRUE(Has(text, "boxsmith forms/d.txt --unit }")) << text.substr(0, 600);
  terminal.Keys("C-c");
  EXPECT_TRUE(terminal.WaitForStatusZero());
}

// The lines of the screen as the terminal shows them, trailing blanks dropped.
std::vector<std::string> Rows(const std::string& plain) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = plain.find('\n', start)) != std::string::npos; start = end + 1) {
    rows.push_back(plain.substr(start, end - start));
  }
  rows.push_back(plain.substr(start));
  return rows;
}

// On a terminal of 80 by 25, as a person opens one, the whole preview stays
// on the screen after every save, its first row at the top and the run's
// status in its bottom row.
TEST(WatchInTerminal, APreviewOnAnEightyByTwentyFiveTerminalStaysWholeWithItsStatus) {
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  TempDir dir;
  const fs::path design = dir.path() / "d.txt";
  WriteFile(design, " Alpha: <     \n\n   { Ok }\n");  // warnings, above the screen
  WatchTerminal terminal(dir.path(), "d.txt --preview --watch --color=never", 80, 25);
  const auto whole = [](const std::string& text, const std::string& said) {
    return [text, said](const std::string& plain) {
      const std::vector<std::string> rows = Rows(plain);
      return rows.size() >= 25 && rows[0] == " See It" && Has(plain, text) &&
             rows[24].starts_with("[") && Has(rows[24], "d.txt: " + said + ". Watching");
    };
  };
  ASSERT_TRUE(terminal.WaitFor("the first screen", [&](const std::string&) {
    return whole("Alpha:", "shown, 2 warnings")(terminal.Plain());
  }));
  for (int save = 0; save < 6; ++save) {
    const std::string name = "Name" + std::to_string(save);
    if (save % 2 == 0) {
      WriteFile(design, Design(name));
    } else {
      WriteFile(dir.path() / ".d.txt.new", Design(name));
      fs::rename(dir.path() / ".d.txt.new", design);
    }
    ASSERT_TRUE(terminal.WaitFor(
        "the screen after save " + std::to_string(save),
        [&](const std::string&) { return whole(name, "shown, no warnings")(terminal.Plain()); }));
  }
  terminal.Keys("C-c");
  EXPECT_TRUE(terminal.WaitForStatusZero());
}

// A viewer that reloads the picture while the design is saved again and
// again, in place and by rename, never finds half a picture.
TEST(WatchInTerminal, APictureFileIsNeverSeenHalfWritten) {
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  TempDir dir;
  const fs::path design = dir.path() / "d.txt";
  const fs::path picture = dir.path() / "pic.svg";
  WriteFile(design, Design("Start"));
  WatchTerminal terminal(dir.path(), "d.txt --preview --format=svg --output=pic.svg --watch");
  ASSERT_TRUE(terminal.WaitFor("the first picture", [&](const std::string& s) {
    return Has(s, "d.txt: wrote pic.svg, no warnings.");
  }));

  std::atomic<bool> saving{true};
  std::atomic<int> reads{0};
  std::vector<std::string> broken;
  std::thread viewer([&] {
    while (saving) {
      const std::string text = ReadFile(picture);
      ++reads;
      if (!text.starts_with("<svg") || !text.ends_with("</svg>\n")) {
        broken.push_back(text.substr(0, 80) + " ... " +
                         text.substr(text.size() > 80 ? text.size() - 80 : 0));
      }
    }
  });
  std::string last;
  for (int save = 0; save < 40; ++save) {
    // Designs of different sizes, so that a half-written one would show.
    last = "Save" + std::to_string(save) + std::string(static_cast<std::size_t>(save % 7) * 6, 'x');
    if (save % 2 == 0) {
      WriteFile(design, Design(last));
    } else {
      WriteFile(dir.path() / ".d.txt.new", Design(last));
      fs::rename(dir.path() / ".d.txt.new", design);
    }
    std::this_thread::sleep_for(save % 3 == 0 ? 150ms : 20ms);
  }
  // The last save's picture, as a run of its own draws it.
  fs::create_directory(dir.path() / "last");
  WriteFile(dir.path() / "last" / "d.txt", Design(last));
  const std::string expected =
      testing::RunTool(dir.path() / "last", {"d.txt", "--preview", "--format=svg"}).console;
  const bool current = terminal.WaitFor(
      "the last picture", [&](const std::string&) { return ReadFile(picture) == expected; });
  saving = false;
  viewer.join();
  EXPECT_TRUE(current);
  EXPECT_GT(reads.load(), 100);
  EXPECT_TRUE(broken.empty()) << broken.size() << " broken reads, the first: " << broken.front();
  // No file of the tool's is left beside the picture.
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".pic.svg")) << entry.path();
  }
  terminal.Keys("C-c");
  EXPECT_TRUE(terminal.WaitForStatusZero());
}

}  // namespace
}  // namespace boxsmith
