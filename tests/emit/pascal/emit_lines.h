// Helpers of the writer tests: written text compared line by line and byte
// for byte, and the models of hand-built records they write.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "emit/pascal/control_statements.h"
#include "emit/source_writer.h"
#include "model/model_fixtures.h"

namespace boxsmith::emit_test {

// The bytes a writer produces for these lines: each one followed by CR LF.
inline std::string WithLineEnds(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// The written text cut at every CR LF. A lone CR or LF stays inside its
// line, so that a comparison shows it; text after the last CR LF becomes a
// last line of its own.
inline std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
       end = text.find("\r\n", start)) {
    lines.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  if (start < text.size()) {
    lines.emplace_back(text.substr(start));
  }
  return lines;
}

// Compares line by line first, for a readable failure, then byte for byte.
inline void ExpectWritten(std::string_view written, const std::vector<std::string>& expected) {
  EXPECT_EQ(SplitLines(written), expected);
  EXPECT_EQ(written, WithLineEnds(expected));
}

// One row of a listed line table: its number, its count of leading blanks
// and the line as listed. An empty line has kEmptyLine as its count.
constexpr int kEmptyLine = -1;
struct ListedLine {
  int no;
  int leadingBlanks;
  std::string_view line;
};

// The lines of a listed table, after checking each row against its own
// number and blank count, so that a slip in the table itself is caught too.
inline std::vector<std::string> ListedLines(std::initializer_list<ListedLine> rows) {
  std::vector<std::string> lines;
  int no = 0;
  for (const ListedLine& row : rows) {
    ++no;
    EXPECT_EQ(row.no, no) << "rows out of order at \"" << row.line << '"';
    if (row.leadingBlanks == kEmptyLine) {
      EXPECT_TRUE(row.line.empty()) << "row " << row.no;
    } else {
      const std::size_t blanks = row.line.find_first_not_of(' ');
      EXPECT_EQ(blanks == std::string_view::npos ? row.line.size() : blanks,
                static_cast<std::size_t>(row.leadingBlanks))
          << "row " << row.no;
      EXPECT_FALSE(row.line.empty()) << "row " << row.no;
    }
    lines.emplace_back(row.line);
  }
  return lines;
}

using model_test::ButtonRecord;
using model_test::ClusterRecord;
using model_test::HotkeyMembers;
using model_test::HotkeysOf;
using model_test::InputLineRecord;
using model_test::LabelPlace;
using model_test::ModelOf;
using model_test::StaticTextRecord;
using model_test::TableOf;

// The statements of records as a run writes them: decided first, hotkeys
// drawn from what used does not hold, then written.
inline std::string Statements(const std::vector<ControlRecord>& records, std::string_view used = "",
                              HotkeySet* hotkeysAfter = nullptr) {
  const DialogModel model = ModelOf(records, {}, used, hotkeysAfter);
  SourceWriter out;
  EmitControls(out, model);
  return out.Text();
}

}  // namespace boxsmith::emit_test
