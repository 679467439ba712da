// The test program of each bundled example, run in a terminal of its own:
// F2 shows the dialog with its frame where R.Assign puts it and every
// caption, label, cluster item and static text where the drawing has it;
// two Escapes close it, Alt-X ends the program with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "design/byte_source.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::CompilePascal;
using testing::DesignFiles;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::RunProgram;
using testing::RunTool;
using testing::TempDir;
using testing::TmuxUnavailable;

// Free Vision needs a terminal it knows, where an Esc reaches the program,
// and a UTF-8 locale to draw its frames in line characters.
const std::vector<std::string> kTerminal = {"TERM=tmux-256color", "LANG=C.UTF-8"};

// The screen as rows of characters, one per cell.
using Screen = std::vector<std::u32string>;

Screen Decode(const std::string& capture) {
  Screen screen(1);
  for (std::size_t i = 0; i < capture.size();) {
    const auto c = static_cast<unsigned char>(capture[i]);
    const int length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    char32_t code = length == 1 ? c : c & (0x3f >> (length - 1));
    for (int k = 1; k < length && i + k < capture.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(capture[i + k]) & 0x3f);
    }
    i += static_cast<std::size_t>(length);
    if (code == U'\n') {
      screen.emplace_back();
    } else {
      screen.back().push_back(code);
    }
  }
  return screen;
}

std::string Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

// One tmux server on a socket of its own, running one program; the server
// goes with the object.
class Terminal {
 public:
  Terminal(const fs::path& dir, const std::string& command) : dir_(dir), socket_(dir / "tmux") {
    // The server stays behind with the output of the command that started it.
    started_ = testing::RunDetached(dir_,
                                    {"tmux", "-S", socket_.string(), "-f", "/dev/null",
                                     "new-session", "-d", "-x", "80", "-y", "25", command},
                                    kTerminal) == 0;
  }
  ~Terminal() { Tmux({"kill-server"}); }
  bool started() const { return started_; }

  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys"};
    args.insert(args.end(), keys.begin(), keys.end());
    Tmux(args);
  }

  // The screen once two captures 50 ms apart agree and it shows what ready
  // looks for; nothing after the time is up.
  std::optional<Screen> Settled(const std::function<bool(const Screen&)>& ready,
                                std::chrono::milliseconds timeout = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string previous;
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
      const std::string capture = Tmux({"capture-pane", "-p"}).output;
      if (capture == previous && ready(Decode(capture))) {
        return Decode(capture);
      }
      previous = capture;
    }
    return std::nullopt;
  }

 private:
  testing::ProgramResult Tmux(std::vector<std::string> args) {
    args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
    return RunProgram(dir_, args, {}, kTerminal, 10s);
  }

  fs::path dir_;
  fs::path socket_;
  bool started_ = false;
};

bool Shows(const Screen& screen, std::u32string_view text) {
  for (const auto& row : screen) {
    if (row.find(text) != std::u32string::npos) {
      return true;
    }
  }
  return false;
}

// The characters at one cell onward, as many as expected has.
std::u32string At(const Screen& screen, int row, int column, std::size_t length) {
  if (row < 0 || row >= static_cast<int>(screen.size()) || column < 0 ||
      column >= static_cast<int>(screen[static_cast<std::size_t>(row)].size())) {
    return {};
  }
  return screen[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(column), length);
}

std::u32string Wide(std::string_view text) { return {text.begin(), text.end()}; }

struct Placed {
  std::string what;
  std::string text;
  int row = 0;
  int column = 0;
};

// Where the dialog puts each text of the drawing on the screen. The desktop
// begins on screen row 1; inside the frame a control at (x, y) starts at the
// frame's column + x. Labels and cluster items are drawn one column further
// than drawn (behind a blank or a box), button captions centred.
std::vector<Placed> ExpectedTexts(const Design& design) {
  const int left = design.frame.left;
  const int top = design.frame.top + 1;
  std::vector<Placed> texts;
  for (const ControlRecord& r : design.table) {
    if (r.kind == ControlKind::StaticText) {
      texts.push_back({"static text", r.text.str(), top + r.ay, left + r.ax});
    } else if (r.kind == ControlKind::Button) {
      const int width = r.bx - r.ax;
      const int offset = (width - static_cast<int>(r.text.length())) / 2;
      texts.push_back({"button", r.text.str(), top + r.ay, left + r.ax + offset});
    } else if (r.kind == ControlKind::RadioButtons || r.kind == ControlKind::CheckBoxes) {
      for (int k = 0; k < r.itemCount; ++k) {
        texts.push_back(
            {"item", r.items[static_cast<std::size_t>(k)].str(), top + r.ay + k, left + r.ax + 5});
      }
    }
    if (r.HasLabel()) {
      texts.push_back({"label", r.text.str(), top + r.labelAy, left + r.labelAx + 1});
    }
  }
  return texts;
}

class PascalScreen : public ::testing::TestWithParam<fs::path> {};

TEST_P(PascalScreen, DialogAppearsWhereDrawnAndProgramEnds) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  fs::copy_file(GetParam(), dir.path() / testing::kDesignName);
  ASSERT_EQ(RunTool(dir.path(), {testing::kDesignName, "-P"}).status, 0);
  const auto compiled = CompilePascal(dir.path() / "TESTDIAL.PAS", dir.path() / "out");
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  const std::string bytes = ReadFile(GetParam());
  MemorySource source(bytes);
  Design design;
  SourceWriter out;
  RunPipeline(RunMode::TestApp, source, design, out);

  const fs::path status = dir.path() / "status";
  Terminal terminal(dir.path(), "cd '" + (dir.path() / "out").string() +
                                    "' && ./TESTDIAL; echo $? > '" + status.string() + "'");
  ASSERT_TRUE(terminal.started());
  ASSERT_TRUE(terminal.Settled([](const Screen& s) { return Shows(s, U"See It"); }))
      << "the program's menu bar never appeared";
  terminal.Keys({"F2"});
  const auto screen =
      terminal.Settled([](const Screen& s) { return Shows(s, U"Made by BOXSMITH"); });
  ASSERT_TRUE(screen) << "the dialog never appeared";

  const DialogFrame& f = design.frame;
  const std::string drawn = [&] {
    std::string all;
    for (const auto& row : *screen) {
      all += Encode(row) + "\n";
    }
    return all;
  }();
  SCOPED_TRACE("screen:\n" + drawn);
  EXPECT_EQ(At(*screen, f.top + 1, f.left, 1), U"╔");
  EXPECT_EQ(At(*screen, f.top + 1, f.right - 1, 1), U"╗");
  EXPECT_EQ(At(*screen, f.bottom, f.left, 1), U"╚");
  EXPECT_EQ(At(*screen, f.bottom, f.right - 1, 1), U"╝");
  for (const Placed& p : ExpectedTexts(design)) {
    const std::u32string expected = Wide(p.text);
    EXPECT_EQ(Encode(At(*screen, p.row, p.column, expected.size())), p.text)
        << p.what << " \"" << p.text << "\" at row " << p.row << ", column " << p.column;
  }

  // A lone Esc is held back as the start of a key sequence: send two.
  terminal.Keys({"Escape", "Escape"});
  ASSERT_TRUE(terminal.Settled([](const Screen& s) { return !Shows(s, U"Made by BOXSMITH"); }))
      << "the dialog did not close";
  terminal.Keys({"M-x"});
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (ReadFile(status).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(ReadFile(status), "0\n") << "the program did not end with status 0";
}

std::string DesignName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, PascalScreen,
                         ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES, false)), DesignName);

}  // namespace
}  // namespace boxsmith
