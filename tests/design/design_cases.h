// Helpers for the analysis tests: designs built from their lines, run through
// the passes in memory, and records in a form that compares and prints well.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "design/byte_source.h"
#include "design/design.h"
#include "design/diagnostics.h"
#include "design/read_design.h"
#include "design/scan_markers.h"
#include "design/static_text.h"
#include "emit/diagnostics/warning_table.h"

namespace boxsmith {

using Lines = std::vector<std::string>;

constexpr ControlKind kStatic = ControlKind::StaticText;
constexpr ControlKind kRadio = ControlKind::RadioButtons;
constexpr ControlKind kCheck = ControlKind::CheckBoxes;
constexpr ControlKind kButton = ControlKind::Button;
constexpr ControlKind kInput = ControlKind::InputLine;

// Each line followed by CR LF, as a design file is usually written.
inline std::string JoinLines(const Lines& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

inline Design ReadBytes(std::string_view bytes) {
  Design design;
  MemorySource source(bytes);
  EXPECT_TRUE(ReadDesign(source, design));
  return design;
}

inline Design DesignOf(const Lines& lines) { return ReadBytes(JoinLines(lines)); }

// After the marker scan, labels included.
inline Design Scanned(const Lines& lines) {
  Design design = DesignOf(lines);
  ScanMarkers(design.grid, design.table);
  return design;
}

// After the marker scan and the static text pass.
inline Design Analysed(const Lines& lines) {
  Design design = Scanned(lines);
  AddStaticTexts(design.grid, design.table);
  return design;
}

inline Lines GridLines(const DesignGrid& grid) {
  Lines lines;
  for (int y = 1; y <= grid.lineCount(); ++y) {
    lines.emplace_back(grid.Line(y));
  }
  return lines;
}

// One expected record: kind, rectangle, items, text and label rectangle.
struct Rec {
  ControlKind kind;
  int ax, ay, bx, by;
  std::vector<std::string> items;
  std::string text;
  Rect label;
  bool operator==(const Rec&) const = default;
};

inline Rec FromRecord(const ControlRecord& record) {
  Rec rec{record.kind,       record.ax,
          record.ay,         record.bx,
          record.by,         {},
          record.text, {record.labelAx, record.labelAy, record.labelBx, record.labelBy}};
  for (int i = 0; i < record.itemCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    rec.items.push_back(index < record.items.size() ? record.items[index] : "<missing>");
  }
  return rec;
}

inline std::vector<Rec> Records(const ControlTable& table) {
  std::vector<Rec> records;
  for (int i = 1; i <= table.controlCount(); ++i) {
    records.push_back(FromRecord(table.Record(i)));
  }
  return records;
}

inline const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::ListBox:
      return "ListBox";
    case ControlKind::Memo:
      return "Memo";
    case ControlKind::None:
      return "None";
    case ControlKind::StaticText:
      return "StaticText";
    case ControlKind::RadioButtons:
      return "RadioButtons";
    case ControlKind::CheckBoxes:
      return "CheckBoxes";
    case ControlKind::Button:
      return "Button";
    case ControlKind::InputLine:
      return "InputLine";
  }
  return "?";
}

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.ax << "," << r.ay << "," << r.bx << "," << r.by;
}

inline std::ostream& operator<<(std::ostream& out, const Rec& rec) {
  out << "\n  {" << KindName(rec.kind) << " " << rec.ax << "," << rec.ay << "," << rec.bx << ","
      << rec.by << " items[";
  for (std::size_t i = 0; i < rec.items.size(); ++i) {
    out << (i > 0 ? ", " : "") << '"' << rec.items[i] << '"';
  }
  return out << "] text \"" << rec.text << "\" label " << rec.label << "}";
}

// A warning as the analysis tests compare it: its name, place and subject.
struct Note {
  Warning warning;
  int line, column;
  std::string subject;
  bool operator==(const Note&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Note& note) {
  return out << WarningName(note.warning) << " " << note.line << ":" << note.column << " \""
             << note.subject << '"';
}

// The list's warnings, in the order it holds them.
inline std::vector<Note> NotesOf(const DiagnosticList& list) {
  std::vector<Note> notes;
  for (const Diagnostic& d : list.all()) {
    notes.push_back({d.warning, d.line, d.column, d.subject});
  }
  return notes;
}

}  // namespace boxsmith
