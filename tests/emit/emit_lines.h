// Helpers of the writer tests: records built by hand, and written text
// compared line by line and byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "design/control_table.h"
#include "emit/hotkeys.h"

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

// The members of a HotkeySet, in code order.
inline std::string HotkeyMembers(const HotkeySet& hotkeys) {
  std::string members;
  for (int code = 0; code < 256; ++code) {
    if (hotkeys.Contains(static_cast<char>(code))) {
      members.push_back(static_cast<char>(code));
    }
  }
  return members;
}

// A HotkeySet holding these characters.
inline HotkeySet HotkeysOf(std::string_view used) {
  HotkeySet hotkeys;
  for (char c : used) {
    hotkeys.Add(c);
  }
  return hotkeys;
}

inline ControlRecord StaticTextRecord(int ax, int ay, int bx, int by, std::string_view text) {
  ControlRecord r;
  r.kind = ControlKind::StaticText;
  r.ax = ax;
  r.ay = ay;
  r.bx = bx;
  r.by = by;
  r.text = text;
  return r;
}

inline ControlRecord ButtonRecord(int ax, int ay, int bx, int by, std::string_view title) {
  ControlRecord r = StaticTextRecord(ax, ay, bx, by, title);
  r.kind = ControlKind::Button;
  return r;
}

struct LabelPlace {
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;
};

inline ControlRecord InputLineRecord(int ax, int ay, int bx, int by, std::string_view label = "",
                                     LabelPlace place = {}) {
  ControlRecord r = StaticTextRecord(ax, ay, bx, by, label);
  r.kind = ControlKind::InputLine;
  r.labelAx = place.ax;
  r.labelAy = place.ay;
  r.labelBx = place.bx;
  r.labelBy = place.by;
  return r;
}

inline ControlRecord ClusterRecord(ControlKind kind, int ax, int ay, int bx, int by,
                                   const std::vector<std::string>& items,
                                   std::string_view label = "", LabelPlace place = {}) {
  ControlRecord r = InputLineRecord(ax, ay, bx, by, label, place);
  r.kind = kind;
  for (const std::string& item : items) {
    r.items.emplace_back(item);
  }
  r.itemCount = static_cast<int>(items.size());
  return r;
}

inline ControlTable TableOf(const std::vector<ControlRecord>& records) {
  ControlTable table;
  for (const ControlRecord& record : records) {
    table.Add() = record;
  }
  return table;
}

}  // namespace boxsmith::emit_test
