#include "design/diagnostics.h"

#include <algorithm>

namespace boxsmith {

std::string_view WarningName(Warning warning) {
  switch (warning) {
    case Warning::IgnoredText:
      return "ignored-text";
    case Warning::MarkerInText:
      return "marker-in-text";
    case Warning::PastColumn80:
      return "past-column-80";
    case Warning::PastLine25:
      return "past-line-25";
    case Warning::Tab:
      return "tab";
    case Warning::NonAscii:
      return "non-ascii";
    case Warning::Unclosed:
      return "unclosed";
    case Warning::OnFrame:
      return "on-frame";
    case Warning::OffDesktop:
      return "off-desktop";
    case Warning::LabelTwice:
      return "label-twice";
    case Warning::SameCommand:
      return "same-command";
    case Warning::EmptyCommand:
      return "empty-command";
    case Warning::NotDefault:
      return "not-default";
    case Warning::CutText:
      return "cut-text";
    case Warning::MarksIgnored:
      return "marks-ignored";
    case Warning::NoControls:
      return "no-controls";
  }
  return "";
}

namespace {

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

// What an opening marker starts, in the user's words.
std::string_view StartedBy(std::string_view marker) {
  if (marker == "(")
    return "a radio-button cluster";
  if (marker == "[")
    return "a check-box cluster";
  if (marker == "{")
    return "a button";
  return "an input line";
}

}  // namespace

std::string DiagnosticMessage(const Diagnostic& d) {
  const std::string subject = Quote(d.subject);
  switch (d.warning) {
    case Warning::IgnoredText:
      return subject +
             " is left out of the dialog: only text that starts with a capital letter "
             "becomes static text";
    case Warning::MarkerInText:
      return subject + " ends the text " + Quote(d.detail) + " and starts " +
             std::string(StartedBy(d.subject));
    case Warning::PastColumn80:
      return "the line is longer than 80 columns: the rest of it is never read";
    case Warning::PastLine25:
      return "the design has more than 25 lines: the rest of the file is never read";
    case Warning::Tab:
      return "a tab counts as one column, not as a move to the next tab stop";
    case Warning::NonAscii:
      return "byte " + d.subject +
             " counts as one column and goes into the source as it is; a character of several "
             "bytes takes several columns";
    case Warning::Unclosed:
      return "no closing " + Quote(d.detail) +
             " on this line: " + std::string(StartedBy(d.subject)) + " that runs to the line's end";
    case Warning::OnFrame:
      return "the " + d.subject + " reaches the dialog's " + d.detail + " frame";
    case Warning::OffDesktop:
      return "the dialog is " + d.detail + ", " + d.subject + " than the 80 by 23 desktop";
    case Warning::LabelTwice:
      return "the label " + subject + " is taken by two controls";
    case Warning::SameCommand:
      return "the button " + subject + " sends " + d.detail + ", as an earlier button does";
    case Warning::EmptyCommand:
      return "the button " + subject +
             " sends the command \"cm\": its title has no letter, digit "
             "or underscore";
    case Warning::NotDefault:
      return "the button " + subject + " is not the default button: only \"Ok\", written so, is";
    case Warning::CutText:
      return "the " + d.subject + " is cut to its first " + d.detail + " characters";
    case Warning::MarksIgnored:
      return "the mark " + subject + " inside the box does not preselect the item";
    case Warning::NoControls:
      return "the design gives no control at all";
  }
  return "";
}

void DiagnosticList::Report(Warning warning, int line, int column, std::string_view subject,
                            std::string_view detail) {
  const std::uint64_t key = static_cast<std::uint64_t>(warning) << 48 |
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(line)) << 24 |
                            static_cast<std::uint32_t>(column);
  if (!seen_.insert(key).second) {
    return;
  }
  list_.push_back({warning, line, column, std::string(subject), std::string(detail)});
}

void DiagnosticList::SortByPlace() {
  std::stable_sort(list_.begin(), list_.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
}

}  // namespace boxsmith
