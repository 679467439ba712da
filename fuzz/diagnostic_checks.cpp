/*
 * Holds the diagnostics of a model against the raw bytes they were found in, and against the text
 * shown to users. CheckDiagnostics measures the file's lines itself and tests each line and column
 * against them. CheckWarnings walks the shown text in step with the model's list, and
 * CheckExplanation looks for the count and the same text at the end. A failure goes to Check, and
 * the indexing after a Check relies on it not returning then.
 */
#include "diagnostic_checks.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "check.h"
#include "design/diagnostics.h"
#include "emit/diagnostics/warning_table.h"

namespace boxsmith::fuzz {
namespace {

// The lines of the file as the diagnostics count them: CR, CR LF or LF ends
// one, a Ctrl-Z ends the text.
std::vector<std::size_t> LineLengths(std::string_view bytes) {
  std::vector<std::size_t> lengths;
  std::size_t length = 0;
  std::size_t i = 0;
  // For "ab", CR LF, LF, "cd" the result is 2, 0, 2: CR LF counts once, and the lone LF ends an
  // empty line.
  for (; i < bytes.size() && bytes[i] != 26; ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lengths.push_back(length);
      length = 0;
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        ++i;
      }
    } else {
      ++length;
    }
  }
  // Only a last line with bytes in it is added, so "ab" and "ab" with an LF both give one line of
  // length 2.
  if (length > 0) {
    lengths.push_back(length);
  }
  return lengths;
}

// Each warning's name, as users filter by it; a warning these checks do not
// know yet breaks them, to be named here.
constexpr std::pair<Warning, std::string_view> kWarningNames[] = {
    {Warning::IgnoredText, "ignored-text"},
    {Warning::MarkerInText, "marker-in-text"},
    {Warning::PastColumn80, "past-column-80"},
    {Warning::PastLine25, "past-line-25"},
    {Warning::Tab, "tab"},
    {Warning::NonAscii, "non-ascii"},
    {Warning::Unclosed, "unclosed"},
    {Warning::OnFrame, "on-frame"},
    {Warning::OffDesktop, "off-desktop"},
    {Warning::LabelTwice, "label-twice"},
    {Warning::SameCommand, "same-command"},
    {Warning::EmptyCommand, "empty-command"},
    {Warning::NotDefault, "not-default"},
    {Warning::CutText, "cut-text"},
    {Warning::MarksIgnored, "marks-ignored"},
    {Warning::NarrowInput, "narrow-input"},
    {Warning::EmptyCluster, "empty-cluster"},
    {Warning::DetachedLabel, "detached-label"},
    {Warning::OddMarker, "odd-marker"},
    {Warning::ReadTwice, "read-twice"},
    {Warning::Overlap, "overlap"},
    {Warning::NoControls, "no-controls"},
    {Warning::BrokenBox, "broken-box"},
    {Warning::CoveredHistory, "covered-history"},
    {Warning::TwoMarks, "two-marks"},
    {Warning::WideItem, "wide-item"},
    {Warning::ExtendedReading, "extended-reading"},
    {Warning::EmptyMenu, "empty-menu"},
    {Warning::OutsideMenu, "outside-menu"},
    {Warning::MenuTextCut, "menu-text-cut"},
};

std::string_view NameOf(Warning warning) {
  for (const auto& [named, name] : kWarningNames) {
    if (named == warning) {
      return name;
    }
  }
  // No return follows, so this relies on Broken never coming back. The number printed is the
  // enumerator's value.
  Broken("a warning the checks do not know", std::to_string(static_cast<int>(warning)));
}

}  // namespace

void CheckDiagnostics(std::string_view bytes, const DialogModel& model) {
  const std::vector<std::size_t> lengths = LineLengths(bytes);
  std::set<std::tuple<int, int, int>> seen;
  for (const Diagnostic& d : model.diagnostics().all()) {
    const std::string_view name = NameOf(d.warning);
    // The key is kind, line and column together: two kinds may share a place, and one kind may
    // occur at many.
    Check(seen.insert({static_cast<int>(d.warning), d.line, d.column}).second, "a warning repeats",
          name);
    if (d.line == 0) {
      Check(d.warning == Warning::CutText, "a warning without a place", name);
      continue;
    }
    // A file that is empty or starts with Ctrl-Z has no lines, yet a warning may stand at 1:1. Its
    // length is then taken as 0 without touching the empty vector.
    const bool firstOfEmptyFile = lengths.empty() && d.line == 1 && d.column == 1;
    Check(firstOfEmptyFile || (d.line >= 1 && static_cast<std::size_t>(d.line) <= lengths.size()),
          "a warning on a line the file does not have", name);
    const std::size_t length = firstOfEmptyFile ? 0 : lengths[static_cast<std::size_t>(d.line - 1)];
    // The maximum with 1 lets a warning stand at column 1 of an empty line.
    Check(d.column >= 1 && static_cast<std::size_t>(d.column) <= std::max<std::size_t>(length, 1),
          "a warning past its line's end", name);
  }
  // An error stands on a line of the file, at most just past its end (what
  // was expected there), and a legend's line is shown whole.
  const std::vector<std::string>& shown = model.design.sourceLines;
  for (const DesignError& e : model.diagnostics().errors()) {
    const std::string message = ErrorMessage(e);
    // Both bounds are needed, as the line indexes lengths and may index shown below.
    Check(e.line >= 1 && static_cast<std::size_t>(e.line) <= lengths.size() &&
              static_cast<std::size_t>(e.line) <= shown.size(),
          "an error on a line the file does not have", message);
    const std::size_t length = lengths[static_cast<std::size_t>(e.line - 1)];
    // One column past the end is allowed: on a line of 5 bytes, column 6 passes and 7 breaks.
    Check(e.column >= 1 && static_cast<std::size_t>(e.column) <= length + 1,
          "an error past its line's end", message);
    // A legend line of 0 skips this test. Otherwise each error below that line needs its stored
    // line to be as long as the file's.
    if (model.design.legend.line != 0 && e.line > model.design.legend.line) {
      Check(shown[static_cast<std::size_t>(e.line - 1)].size() == length,
            "a legend's line not shown whole", message);
    }
  }
}

// Reads text through one cursor that next moves past each LF. A warning with a place takes three
// lines, one without takes one, so the calls to next must keep this order.
void CheckWarnings(const DialogModel& model, std::string_view fileName, std::string_view text) {
  std::size_t at = 0;
  // The next line of text, without its LF.
  const auto next = [&]() {
    const std::size_t end = Find(text, "\n", at);
    Check(end != std::string_view::npos, "the warnings end in the middle of a line",
          text.substr(at));
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
  };
  for (const Diagnostic& d : model.diagnostics().all()) {
    const std::string_view head = next();
    const std::string place = d.line <= 0 ? "boxsmith: warning: "
                                          : std::string(fileName) + ":" + std::to_string(d.line) +
                                                ":" + std::to_string(d.column) + ": warning: ";
    Check(Starts(head, place) && Ends(head, " [-W" + std::string(NameOf(d.warning)) + "]"),
          "a warning's first line not of its place and its name", head);
    if (d.line <= 0) {
      continue;
    }
    // The design's line as it is, then a caret under the column, where
    // each place before it is a blank or a tab as on the design's line.
    const std::size_t index = static_cast<std::size_t>(d.line - 1);
    // A line the model did not store is expected to be shown as an empty one.
    const std::string_view source =
        index < model.design.sourceLines.size() ? std::string_view(model.design.sourceLines[index])
                                                : std::string_view();
    Check(Same(next(), source), "a warning that shows another line than its own", head);
    const std::string_view caret = next();
    // The size test comes first, so with a column of at least 1 back() is not called on an empty
    // view.
    bool under = caret.size() == static_cast<std::size_t>(d.column) && caret.back() == '^';
    for (std::size_t i = 0; under && i + 1 < caret.size(); ++i) {
      // For column 4 under a line that starts with a tab, the caret line is a tab, two blanks and
      // the caret. Places past the source's end must be blanks.
      under = caret[i] == (i < source.size() && source[i] == '\t' ? '\t' : ' ');
    }
    Check(under, "a warning's caret not under its column", caret);
  }
  // The cursor must have used up the whole text, so extra lines break it too.
  Check(at == text.size(), "more warnings shown than there are", text.substr(at));
}

void CheckExplanation(const DialogModel& model, std::string_view explanation,
                      std::optional<std::string_view> warnings) {
  // The diagnostics come last, after the count.
  const std::size_t n = model.diagnostics().size();
  const std::string count = n == 0   ? "No warnings.\n"
                            : n == 1 ? "1 warning:\n"
                                     : std::to_string(n) + " warnings:\n";
  Check(!explanation.empty() && explanation.back() == '\n', "an explanation without a last LF");
  // The LF before the count makes it start a line, so "2 warnings:" is not found inside "12
  // warnings:".
  Check(Starts(explanation, count) || Find(explanation, "\n" + count) != std::string_view::npos,
        "an explanation without its count of warnings");
  // Without a value the ending is not tested. With an empty text the explanation must end with the
  // count itself.
  if (warnings) {
    Check(Ends(explanation, count + std::string(*warnings)),
          "the explanation does not end with the diagnostics");
  }
}

}  // namespace boxsmith::fuzz
