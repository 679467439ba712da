// One legend line, read from left to right, as both legends read theirs:
// the dialog's (legend.h) and the application's (app_legend.h). They share
// the blanks and comments, words, texts in double quotes, numbers, the name
// before the colon and a command's name, so that one line means the same
// in either. The first fault found is reported and ends the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/diagnostics.h"
#include "design/legend.h"

namespace boxsmith {

bool IsLegendBlank(char c);

// A keyword, in any letter case.
bool SameWord(std::string_view word, std::string_view keyword);

// A text in double quotes as read, and the column each of its characters
// came from, so that a fault inside it is shown where it stands.
struct QuotedText {
  std::string text;
  std::vector<int> columns;
  int column = 0;  // the opening quote's
};

class LegendLineReader {
 public:
  LegendLineReader(std::string_view line, int lineNumber, DiagnosticList& notes)
      : line_(line), lineNumber_(lineNumber), notes_(notes) {}

  bool failed() const { return failed_; }
  int Column() const { return static_cast<int>(at_) + 1; }
  LegendPlace Place() const { return {lineNumber_, Column()}; }

  void SkipBlanks();
  // Nothing but blanks, or a comment, is left.
  bool AtEnd();
  char Peek() const { return at_ < line_.size() ? line_[at_] : '\0'; }
  std::size_t at() const { return at_; }
  std::string_view text() const { return line_; }
  void MoveTo(std::size_t at) { at_ = at; }

  // A run of characters up to a blank, a comment or a quote.
  std::string_view Word();
  // The next word, left unread.
  std::string_view PeekWord();

  bool Fail(ErrorKind kind, int column, std::string_view subject, std::string_view detail = {});
  bool Expected(std::string_view what) { return Fail(ErrorKind::LegendSyntax, Column(), what); }

  // A text in double quotes, "" standing for one quote.
  bool Text(QuotedText& text, std::string_view what);

  // A whole number from least to most; range tells them in the error.
  bool Number(std::int64_t least, std::int64_t most, std::string_view range, std::string_view what,
              std::int64_t& value);

 private:
  std::string_view line_;
  std::size_t at_ = 0;
  int lineNumber_;
  DiagnosticList& notes_;
  bool failed_ = false;
};

// What a legend's names name, for the errors: "the control's name" and
// "a control's name".
struct LegendNouns {
  std::string_view the;
  std::string_view a;
};

// The name before the colon: up to the first ":" that a blank or the
// line's end follows (a label may hold one, "Time (hh:mm):"), or else the
// first. The reader is left after the colon; nothing when there is none.
std::optional<LegendName> ReadEntryName(LegendLineReader& reader, const LegendNouns& nouns);

// "command NAME", after the keyword: "cm" and the name, unless it starts
// with it; then in that letter case, so that CmHelp is the C++ sources'
// cmHelp too.
bool ReadCommandName(LegendLineReader& reader, std::string& command);

}  // namespace boxsmith
