/*
 * Turns seeds into test input: raw designs of random bytes and control-like pieces, tidier
 * drawings of whole controls, and legends that name the controls of a given design. Each generator
 * starts its own Dice from the seed, and the result hangs on the order of the draws, so adding,
 * removing or moving one changes what a seed yields from there on. RandomLegend first has the
 * design analysed to learn which names it can use, and WithRandomLegend joins the two texts. The
 * sweep helpers share a range of seeds between two threads and describe a design so that it can be
 * replayed.
 */
#include "compile/random_design.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "design/byte_source.h"
#include "model/legend_rules.h"
#include "run/pipeline.h"

namespace boxsmith::testing {

namespace {

// std::mt19937 gives the same numbers everywhere; the reductions below are
// our own, so a seed means the same design on every library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // 0 to n - 1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  // Below(100) gives 0 to 99, so 0 percent never succeeds and 100 always does. It takes one draw
  // whatever the outcome.
  bool Chance(int percent) { return Below(100) < percent; }
  template <std::size_t N>
  std::string_view Pick(const std::array<std::string_view, N>& from) {
    // N must not be zero, since Below takes the remainder by it.
    return from[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

 private:
  // Every draw advances this state, which is why helpers take Dice by reference: a copy would
  // repeat the same numbers.
  std::mt19937 engine_;
};

// Pieces that make whole controls, so that clusters, labels and buttons
// occur often, not only by chance.
constexpr std::array<std::string_view, 24> kPieces = {
    "( ) ",  "[ ] ",    "(*) ",    "[X] ",        "{ Ok }",   "{ Cancel }", "{ Now }",   "<    >",
    "Name:", "Don't: ", "It's ",   "{ Save As }", "{ O.K. }", "{ ' }",      "{}",        "{  }",
    "<",     "<>",      "Label: ", "''",          "A:B ",     "{ Print }",  "{ PRINT }", "X'Y",
};

// Drawn singly, these leave controls half open, mismatched or nested, which the whole pieces above
// do not.
constexpr std::string_view kMarkers = "([<{)]>}:'";
constexpr std::string_view kSigns = ".,;-+*/=#$%&!?\"@^_|~`\\";

char ControlByte(Dice& dice) {
  for (;;) {
    const int c = dice.Chance(20) ? 127 : dice.Below(32);
    // Line ends are drawn again because LineEnd alone decides where a line stops; 0x1a is refused
    // too. Zero is allowed, so a design can hold NUL bytes and has to be handled by its length,
    // not as a C string.
    if (c != '\r' && c != '\n' && c != 0x1a) {
      return static_cast<char>(c);
    }
  }
}

// The limits add up, so the width of a band is its percentage. A roll of 50 passes 28 and 48 and
// gives a capital letter, a band of 63 - 48 = 15 percent.
char RandomByte(Dice& dice) {
  const int roll = dice.Below(100);
  if (roll < 28) {
    return ' ';
  }
  if (roll < 48) {
    return kMarkers[static_cast<std::size_t>(dice.Below(static_cast<int>(kMarkers.size())))];
  }
  if (roll < 63) {
    return static_cast<char>('A' + dice.Below(26));
  }
  if (roll < 78) {
    return static_cast<char>('a' + dice.Below(26));
  }
  if (roll < 82) {
    return static_cast<char>('0' + dice.Below(10));
  }
  if (roll < 88) {
    return kSigns[static_cast<std::size_t>(dice.Below(static_cast<int>(kSigns.size())))];
  }
  if (roll < 92) {
    return '\t';
  }
  if (roll < 95) {
    return ControlByte(dice);
  }
  // High bytes come one at a time with no regard to encoding, so the text is often not valid
  // UTF-8.
  return static_cast<char>(128 + dice.Below(128));
}

std::string RandomLine(Dice& dice) {
  // Short lines are as likely as long ones, so that lines ending right after
  // a marker and the last-column rules come up often.
  const int length = dice.Chance(30) ? dice.Below(12) : dice.Below(81);
  std::string line;
  while (static_cast<int>(line.size()) < length) {
    if (dice.Chance(12)) {
      line += dice.Pick(kPieces);
    } else {
      line += RandomByte(dice);
    }
  }
  // A piece may run past the length and is cut here: with 8 of 12 bytes written, "{ Cancel }"
  // leaves "{ Ca". That yields unfinished controls at the end of a line.
  line.resize(static_cast<std::size_t>(length));
  return line;
}

// Drawn anew for each line, so one design can mix all three kinds: "\n" in 7 of 10 cases, "\r\n"
// in 2 and "\r" in 1.
std::string_view LineEnd(Dice& dice) {
  const int roll = dice.Below(10);
  return roll < 7 ? "\n" : roll < 9 ? "\r\n" : "\r";
}

}  // namespace

std::string RandomDesign(std::uint32_t seed) {
  Dice dice(seed);
  // 0 to 25 lines; with none the design is empty.
  const int lines = dice.Below(26);
  std::string design;
  std::string previous;
  for (int i = 0; i < lines; ++i) {
    // Repeating the line above with its markers in place makes clusters of
    // several items and labels above controls.
    std::string line = (i > 0 && dice.Chance(25)) ? previous : RandomLine(dice);
    design += line;
    // Only the last line can go without an end, one time in five. The chance is not drawn for the
    // lines before it.
    if (i + 1 < lines || dice.Chance(80)) {
      design += LineEnd(dice);
    }
    // A repeated line becomes the previous one again, so a run can grow to three lines or more.
    previous = std::move(line);
  }
  return design;
}

std::string EscapedBytes(const std::string& bytes) {
  std::string out = "\"";
  // As unsigned char, bytes from 128 up print as two hex digits; a negative char would be widened
  // and print as more.
  for (unsigned char c : bytes) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 32 || c >= 127) {
      char hex[8];
      // A hex escape swallows every hex digit after it, so the literal is closed and reopened:
      // byte 0x1b before an 'a' becomes \x1b""a, not \x1ba. The six characters and the final null
      // fit in the buffer.
      std::snprintf(hex, sizeof hex, "\\x%02x\"\"", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::uint32_t EnvironmentNumber(const char* name, std::uint32_t fallback) {
  const char* value = std::getenv(name);
  // Unset and empty both mean the fallback. Text that does not start with a number gives 0, as
  // strtoul does, not the fallback.
  return value != nullptr && *value != '\0'
             ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10))
             : fallback;
}

std::string SweptDesign(std::uint32_t seed) {
  const std::string n = std::to_string(seed);
  return "design seed " + n + " (replay: BOXSMITH_SWEEP_SEED=" + n + " BOXSMITH_SWEEP_DESIGNS=1)";
}

std::vector<std::string> SweepInBatches(std::uint32_t seed, std::uint32_t count,
                                        std::uint32_t perBatch,
                                        const std::filesystem::path& directory,
                                        const SweepBatchRun& run) {
  // Rounds up, so that a remainder gets a batch of its own: 10 designs by 4 make (10 + 3) / 4 = 3
  // batches. perBatch must be above zero.
  const std::size_t batches = (count + perBatch - 1) / perBatch;
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<std::string> reports;
  auto worker = [&] {
    // The atomic increment hands each batch number to one thread only, whichever is free first.
    for (std::size_t b; (b = next++) < batches;) {
      const std::uint32_t first = seed + static_cast<std::uint32_t>(b * perBatch);
      // The last batch may be short: with 10 designs by 4, batch 2 starts at seed + 8 and holds 2.
      const int size = static_cast<int>(std::min<std::uint32_t>(perBatch, seed + count - first));
      const std::filesystem::path batchDir = directory / ("batch" + std::to_string(b));
      std::filesystem::create_directories(batchDir);
      // Called outside the lock and from both threads at once, so run must bear that. Its
      // directory is deleted right after, so a report cannot rely on files left there.
      std::vector<std::string> found = run(batchDir, first, size, b);
      std::filesystem::remove_all(batchDir);
      // Reports are added as batches finish, so their order need not follow the seeds.
      const std::lock_guard<std::mutex> hold(lock);
      reports.insert(reports.end(), found.begin(), found.end());
    }
  };
  // The calling thread works too, which makes two batches at a time. The helper must be joined
  // before returning because worker refers to the locals above.
  std::thread helper(worker);
  worker();
  helper.join();
  return reports;
}

std::string RandomExtendedDesign(std::uint32_t seed) {
  Dice dice(seed);
  // Heights run from 3 to 22 and widths from 20 to 75.
  const int height = 3 + dice.Below(20);
  const int width = 20 + dice.Below(56);
  std::vector<std::string> grid(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), ' '));
  // Kept apart from grid because a blank inside a control is occupied too, and the grid alone
  // could not tell it from free space.
  std::vector<std::vector<bool>> taken(static_cast<std::size_t>(height),
                                       std::vector<bool>(static_cast<std::size_t>(width), false));
  // Places text at (x, y) when the cells and a blank around them are free.
  const auto place = [&](int x, int y, const std::vector<std::string>& lines) {
    // The widest line sets the width of the block. lines must not be empty; every case of the
    // switch below adds at least one.
    const int w = static_cast<int>(std::max_element(lines.begin(), lines.end(),
                                                    [](const std::string& a, const std::string& b) {
                                                      return a.size() < b.size();
                                                    })->size());
    const int h = static_cast<int>(lines.size());
    if (x + w > width || y + h > height) {
      return false;
    }
    // The margin is clipped at the edges, so a control may touch the border of the grid. A block 6
    // wide at x = 0 checks columns 0 to 6.
    for (int r = std::max(0, y - 1); r < std::min(height, y + h + 1); ++r) {
      for (int c = std::max(0, x - 1); c < std::min(width, x + w + 1); ++c) {
        if (taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
          return false;
        }
      }
    }
    for (int r = 0; r < h; ++r) {
      const std::string& line = lines[static_cast<std::size_t>(r)];
      grid[static_cast<std::size_t>(y + r)].replace(static_cast<std::size_t>(x), line.size(), line);
      // Marks the full width even beside a shorter line, so nothing is placed in the gap to its
      // right.
      for (int c = 0; c < w; ++c) {
        taken[static_cast<std::size_t>(y + r)][static_cast<std::size_t>(x + c)] = true;
      }
    }
    return true;
  };
  constexpr std::array<std::string_view, 8> kWords = {"Red", "Green", "It's", "Blue sky", "x",
                                                      "Alpha", "Zed", "O'Neil"};
  const auto word = [&] { return std::string(dice.Pick(kWords)); };
  for (int attempt = 0; attempt < 40; ++attempt) {
    const int x = dice.Below(width);
    const int y = dice.Below(height);
    std::vector<std::string> lines;
    // Two of the five values lead here, so boxes are tried twice as often as each of the other
    // kinds.
    switch (dice.Below(5)) {
      case 0:
      case 1: {  // a list box or a memo
        const bool memo = dice.Chance(40);
        const int columns = memo ? 1 : 1 + dice.Below(3);
        const int inner = 2 + dice.Below(10);
        const int rows = 1 + dice.Below(5);
        std::string edge = "+";
        for (int c = 0; c < columns; ++c) {
          // Two list columns with an inner width of 3 make "+---+---+"; a memo has one column and
          // '=' in its edge.
          edge += std::string(static_cast<std::size_t>(inner), memo ? '=' : '-') + "+";
        }
        lines.push_back(edge);
        for (int r = 0; r < rows; ++r) {
          std::string line = "|";
          for (int c = 0; c < columns; ++c) {
            std::string text = dice.Chance(60) ? word() : "";
            // Pads a short word and cuts a long one: "Green" in a width of 4 becomes "Gree".
            text.resize(static_cast<std::size_t>(inner), ' ');
            line += text + (c + 1 < columns && dice.Chance(50) ? " " : "|");
          }
          line.back() = '|';
          lines.push_back(line);
        }
        lines.push_back(edge);
        if (dice.Chance(10)) {
          // Index 1 is the first row inside the box. This has to come before "Items:" is inserted,
          // which would move the top edge to that index.
          lines[1][0] = ' ';  // broken
        }
        if (dice.Chance(50)) {
          lines.insert(lines.begin(), "Items:");
        }
        break;
      }
      case 2: {  // an input line, with text and a history
        std::string text = dice.Chance(50) ? word() : "";
        // The field grows to fit its word and never cuts it: "Blue sky" keeps its 8 characters
        // when the draw asks for 7.
        text.resize(static_cast<std::size_t>(std::max<std::size_t>(text.size(), 3 + static_cast<std::size_t>(dice.Below(8)))), ' ');
        std::string line = (dice.Chance(50) ? "Name: <" : "<") + text + ">";
        if (dice.Chance(60)) {
          line += dice.Chance(10) ? "vX" : "v";
        }
        lines.push_back(line);
        break;
      }
      case 3: {  // a cluster with marks
        const bool radio = dice.Chance(50);
        const int items = 1 + dice.Below(4);
        for (int k = 0; k < items; ++k) {
          const bool marked = dice.Chance(30);
          // Each item is marked on its own, so a radio cluster can show several marks or none.
          lines.push_back(std::string(radio ? (marked ? "(*) " : "( ) ") : (marked ? "[X] " : "[ ] ")) +
                          word());
        }
        break;
      }
      default:
        lines.push_back(dice.Chance(50) ? "{ Ok }" : "{ Cancel }");
        break;
    }
    // A control that does not fit is dropped, not moved, so a design may hold far fewer than 40
    // controls.
    place(x, y, lines);
  }
  std::string design;
  for (std::string& line : grid) {
    // Blank rows shrink to empty lines but stay, so the design still has height lines.
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    design += line + "\n";
  }
  return design;
}

namespace {

// A text in the legend's quotes, its quotes doubled.
std::string Quoted(std::string_view text) {
  // Say "hi" comes out as "Say ""hi""" with the outer quotes added.
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  }
  return quoted + "\"";
}

// A control the legend can name without a doubt, and what it is.
struct Nameable {
  std::string name;
  ViewKind kind;
};

std::vector<Nameable> NameableControls(const std::string& design) {
  std::vector<Nameable> controls;
  ModelOptions options;
  // The preview tests run designs with a legend under --extended, so the analysis has to use the
  // same mode to find the same controls.
  options.extended = true;
  options.gatherDiagnostics = false;
  MemorySource source(design);
  const std::optional<DialogModel> model = AnalyseDesign(source, options);
  // A design that cannot be analysed, or is longer than 25 lines, yields no names, and its legend
  // then names nothing.
  if (!model || model->design.grid.lineCount() > 25 || model->design.sourceLines.size() > 25) {
    return controls;
  }
  // A title names its button only when no other control has that name.
  std::vector<std::string> keys;
  // The names of all controls are gathered before any is chosen, because the count below must see
  // the later ones as well.
  for (const ViewNode& node : model->plan.Controls()) {
    const ControlRecord& record = model->Record(node);
    if (record.kind == ControlKind::Button || record.HasLabel()) {
      keys.push_back(LegendKey(record.text));
    }
    if (node.HasField()) {
      keys.push_back(LegendKey(node.Field().name));
    }
  }
  for (const ViewNode& node : model->plan.Controls()) {
    const ControlRecord& record = model->Record(node);
    if (node.HasField()) {
      controls.push_back({node.Field().name, node.kind});
    } else if (record.kind == ControlKind::Button) {
      const std::string key = LegendKey(record.text);
      // The legend puts ':' after a name, ',' between names and '#' before a comment, so a title
      // holding one of these could not be written plainly. Two buttons titled "Ok" count 2, and
      // neither is used.
      const bool once = !key.empty() && key.find_first_of(":#,\"") == std::string::npos &&
                        std::count(keys.begin(), keys.end(), key) == 1;
      // A leading '%' would look like one of the legend's own directives, such as %order.
      if (once && record.text.front() != '%') {
        controls.push_back({record.text, node.kind});
      }
    }
  }
  return controls;
}

}  // namespace

std::string RandomLegend(const std::string& design, std::uint32_t seed) {
  // Starts afresh from the seed, so the legend's draws do not depend on how many the design took.
  Dice dice(seed);
  std::string legend = "%% a random legend\n";
  std::vector<Nameable> controls = NameableControls(design);
  // Returning here also keeps Below from being called with zero when the %order list is sized
  // further down.
  if (controls.empty()) {
    return legend + "# nothing to name\n";
  }
  constexpr std::array<std::string_view, 9> kPictures = {
      "###", "(###) ###-####", "&&&-###", "*#", "[#][#]#", "{Yes,No}", "#;*#", "*3{#}", "!@'?"};
  constexpr std::array<std::string_view, 6> kFilters = {"0-9",     "a-zA-Z", "-0-9.",
                                                        "A-Z_'\"", "abc-",   "\\/"};
  constexpr std::array<std::string_view, 6> kHints = {"Type a name",           "It's \"quoted\"",
                                                      "A back\\slash",         "100% sure",
                                                      "{braces} and 'quotes'", "Tab away"};
  constexpr std::array<std::string_view, 5> kWords = {"Red", "Green", "O'Neil", "Say \"hi\"", ""};
  bool defaultGiven = false;
  int commands = 0;
  for (const Nameable& control : controls) {
    // Three controls in ten get no line of their own, though %order may still name them.
    if (dice.Chance(30)) {
      continue;
    }
    std::string line = control.name + ":";
    // The length of the name and colon alone; a line that is no longer at the end gained no clause
    // and is left out.
    const std::size_t bare = line.size();
    if (control.kind == ViewKind::InputLine && dice.Chance(70)) {
      switch (dice.Below(4)) {
        case 0: {
          // The lower bound lies between -1000 and 999 and the upper one is 0 to 4999 above it, so
          // the range is never reversed, though it may hold a single value.
          const int min = dice.Below(2000) - 1000;
          line += " range ";
          line += std::to_string(min);
          line += ' ';
          line += std::to_string(min + dice.Below(5000));
          break;
        }
        case 1:
          line += " filter " + Quoted(dice.Pick(kFilters));
          break;
        case 2:
          line += " picture " + Quoted(dice.Pick(kPictures)) + (dice.Chance(50) ? " fill" : "");
          break;
        default:
          line += " lookup";
          for (int k = 0, n = 1 + dice.Below(3); k < n; ++k) {
            line += ' ';
            line += Quoted(dice.Pick(kWords));
          }
      }
      // Inside the branch for validators, so on-leave always follows a range, filter, picture or
      // lookup.
      if (dice.Chance(30)) {
        line += " on-leave";
      }
    }
    if (control.kind == ViewKind::Button) {
      if (dice.Chance(50)) {
        line += " command Legend";
        // The counter rises with each command, so names and numbers do not repeat within a legend:
        // Legend1 may take 1001 and Legend2 may take 1002.
        line += std::to_string(++commands);
        if (dice.Chance(50)) {
          line += ' ';
          line += std::to_string(1000 + commands);
        }
      }
      // At most one button becomes the default, and once it has, the chance is no longer drawn.
      if (!defaultGiven && dice.Chance(25)) {
        line += " default";
        defaultGiven = true;
      }
    }
    if (control.kind != ViewKind::StaticText && dice.Chance(50)) {
      line += " help " + Quoted(dice.Pick(kHints));
    }
    if (line.size() > bare) {
      legend += line + (dice.Chance(20) ? "  # a comment\n" : "\n");
    }
  }
  if (dice.Chance(50)) {
    std::vector<Nameable> order = controls;
    // The shuffle has an engine of its own, so it takes nothing from dice and leaves the draws
    // after it alone.
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    // Keeping the first 1 to size entries of a shuffled list gives a random choice in random
    // order, with no control listed twice.
    order.resize(static_cast<std::size_t>(1 + dice.Below(static_cast<int>(order.size()))));
    legend += "%order ";
    for (std::size_t i = 0; i < order.size(); ++i) {
      legend += (i == 0 ? "" : ", ") + order[i].name;
    }
    legend += "\n";
  }
  if (dice.Chance(30)) {
    legend += "%help-base ";
    legend += std::to_string(2 + dice.Below(60000));
    legend += '\n';
  }
  return legend;
}

std::string WithRandomLegend(const std::string& design, std::uint32_t seed) {
  std::string bytes = design;
  // The legend must begin on a new line, or its first "%%" would join the last row of the drawing.
  // '\r' counts because RandomDesign may end a line with it alone.
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') {
    bytes += '\n';
  }
  return bytes + RandomLegend(design, seed);
}

}  // namespace boxsmith::testing
