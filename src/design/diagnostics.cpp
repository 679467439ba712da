#include "design/diagnostics.h"

#include <algorithm>
#include <numeric>
#include <utility>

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
    case Warning::NarrowInput:
      return "narrow-input";
    case Warning::EmptyCluster:
      return "empty-cluster";
    case Warning::NoControls:
      return "no-controls";
    case Warning::BrokenBox:
      return "broken-box";
    case Warning::CoveredHistory:
      return "covered-history";
    case Warning::TwoMarks:
      return "two-marks";
    case Warning::WideItem:
      return "wide-item";
    case Warning::ExtendedReading:
      return "extended-reading";
  }
  return "";
}

namespace {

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

// Writes texts one after the other at a place.
struct Put {
  char* at;

  Put& operator<<(std::string_view text) {
    text.copy(at, text.size());
    at += text.size();
    return *this;
  }
  Put& Quoted(std::string_view text) { return *this << "\"" << text << "\""; }
};

}  // namespace

std::size_t MaxDiagnosticMessageSize(const Diagnostic& d) {
  // The longest fixed text, quotes included, is well within 200 bytes.
  return 200 + d.subject.size() + d.detail.size();
}

char* PutDiagnosticMessage(char* at, const Diagnostic& d) {
  Put out{at};
  switch (d.warning) {
    case Warning::IgnoredText:
      out.Quoted(d.subject) << " is left out of the dialog: only text that starts with a "
                               "capital letter becomes static text";
      break;
    case Warning::MarkerInText:
      out.Quoted(d.subject) << " ends the text ";
      out.Quoted(d.detail) << " and starts " << StartedBy(d.subject);
      break;
    case Warning::PastColumn80:
      out << "the line is longer than 80 columns: the rest of it is never read";
      break;
    case Warning::PastLine25:
      out << "the design has more than 25 lines: the rest of the file is never read";
      break;
    case Warning::Tab:
      out << "a tab counts as one column, not as a move to the next tab stop";
      break;
    case Warning::NonAscii:
      out << "byte " << d.subject
          << " counts as one column and goes into the source as it is; a character of several "
             "bytes takes several columns";
      break;
    case Warning::Unclosed:
      out << "no closing ";
      out.Quoted(d.detail) << " on this line: " << StartedBy(d.subject)
                           << " that runs to the line's end";
      break;
    case Warning::OnFrame:
      out << "the " << d.subject << " reaches the dialog's " << d.detail << " frame";
      break;
    case Warning::OffDesktop:
      out << "the dialog is " << d.detail << ", " << d.subject << " than the 80 by 23 desktop";
      break;
    case Warning::LabelTwice:
      out << "the label ";
      out.Quoted(d.subject) << " is taken by two controls";
      break;
    case Warning::SameCommand:
      out << "the button ";
      out.Quoted(d.subject) << " sends " << d.detail << ", as an earlier button does";
      break;
    case Warning::EmptyCommand:
      out << "the button ";
      out.Quoted(d.subject) << " sends the command \"cm\": its title has no letter, digit or "
                               "underscore";
      break;
    case Warning::NotDefault:
      out << "the button ";
      out.Quoted(d.subject) << " is not the default button: only \"Ok\", written so, is";
      break;
    case Warning::CutText:
      out << "the " << d.subject << " is cut to its first " << d.detail << " characters";
      break;
    case Warning::MarksIgnored:
      out << "the mark ";
      out.Quoted(d.subject) << " inside the box does not preselect the item";
      break;
    case Warning::NarrowInput:
      out << "the input line is too narrow to type in: it is made " << d.detail
          << " columns wide, not " << d.subject;
      break;
    case Warning::EmptyCluster:
      out << "the " << d.subject
          << " cluster has no item: it is made one line high and gives nothing to choose";
      break;
    case Warning::NoControls:
      out << "the design gives no control at all";
      break;
    case Warning::BrokenBox:
      out << "the " << d.subject << " is not closed: " << d.detail
          << ", so it is no control";
      break;
    case Warning::CoveredHistory:
      out << "the history button takes three columns: ";
      out.Quoted(d.subject) << " drawn in them is lost";
      break;
    case Warning::TwoMarks:
      out << "a second mark in one radio-button cluster: the first marked button is chosen";
      break;
    case Warning::WideItem:
      out << "the item ";
      out.Quoted(d.subject) << " is wider than the list's columns, which show " << d.detail
                            << " characters of it";
      break;
    case Warning::ExtendedReading:
      out << d.subject << " with --extended";
      break;
  }
  return out.at;
}

void AppendDiagnosticMessage(std::string& out, const Diagnostic& d) {
  const std::size_t used = out.size();
  out.resize(used + MaxDiagnosticMessageSize(d));
  out.resize(static_cast<std::size_t>(PutDiagnosticMessage(out.data() + used, d) - out.data()));
}

std::string DiagnosticMessage(const Diagnostic& d) {
  std::string message;
  AppendDiagnosticMessage(message, d);
  return message;
}

void DiagnosticList::Report(Warning warning, int line, int column, std::string_view subject,
                            std::string_view detail) {
  if (gathering_) {
    diagnostics_.push_back({warning, line, column, std::string(subject), std::string(detail)});
  }
}

void DiagnosticList::SortByPlace() {
  const auto place = [&](std::size_t i) {
    return std::pair(diagnostics_[i].line, diagnostics_[i].column);
  };
  // The diagnostics' numbers are sorted and each diagnostic moved once: the
  // densest design's 2000 warnings, sorted themselves, took 1.8 million
  // instructions of the 4.5 million its --check run executes.
  std::vector<std::size_t> order(diagnostics_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return place(a) < place(b); });
  // The first of each warning at each place is kept.
  std::vector<Diagnostic> sorted;
  sorted.reserve(diagnostics_.size());
  std::size_t placeStart = 0;  // where the kept diagnostics of the current place begin
  for (const std::size_t i : order) {
    Diagnostic& d = diagnostics_[i];
    if (sorted.empty() || std::pair(sorted.back().line, sorted.back().column) != place(i)) {
      placeStart = sorted.size();
    }
    const bool repeat =
        std::any_of(sorted.begin() + static_cast<std::ptrdiff_t>(placeStart), sorted.end(),
                    [&](const Diagnostic& kept) { return kept.warning == d.warning; });
    if (!repeat) {
      sorted.push_back(std::move(d));
    }
  }
  diagnostics_ = std::move(sorted);
}

}  // namespace boxsmith
