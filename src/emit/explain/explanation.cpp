#include "emit/explain/explanation.h"

#include <algorithm>

#include "emit/diagnostics/diagnostic_text.h"

namespace boxsmith {

namespace {

constexpr std::string_view kRuler =
    "....+....1....+....2....+....3....+....4....+....5....+....6....+....7....+....8";
constexpr std::string_view kGutter = "    ";

std::string Number(int n, std::size_t width) {
  std::string text = std::to_string(n);
  if (text.size() < width) {
    text.insert(0, width - text.size(), ' ');
  }
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::StaticText:
      return "static text";
    case ControlKind::RadioButtons:
      return "radio buttons";
    case ControlKind::CheckBoxes:
      return "check boxes";
    case ControlKind::Button:
      return "button";
    case ControlKind::InputLine:
      return "input line";
    case ControlKind::None:
      break;
  }
  return "nothing";
}

// "columns 8-27, line 3" for a rectangle of the drawing.
std::string Place(int ax, int ay, int bx, int by) {
  std::string place = bx - ax > 1 ? "columns " + std::to_string(ax) + "-" + std::to_string(bx - 1)
                                  : "column " + std::to_string(ax);
  if (by - ay > 1) {
    place += ", lines " + std::to_string(ay) + "-" + std::to_string(by - 1);
  } else if (by > ay) {
    place += ", line " + std::to_string(ay);
  } else {
    place += ", line " + std::to_string(ay) + " (no line at all)";
  }
  return place;
}

void AddDrawing(const DesignGrid& drawing, std::vector<std::string>& lines) {
  const std::size_t width = static_cast<std::size_t>(std::max(drawing.Width(), 1));
  lines.push_back(std::string(kGutter) + " " + std::string(kRuler.substr(0, width)));
  for (int y = 1; y <= drawing.lineCount(); ++y) {
    lines.push_back(Number(y, kGutter.size()) + "|" + drawing.Line(y));
  }
}

// Each cell of the drawing marked with the record that covers it (its
// rectangle or its label's), "." for a blank no record covers and "?" for
// a character that became nothing.
void AddMap(const DialogModel& model, std::vector<std::string>& lines) {
  const DesignGrid& drawing = model.drawing;
  const int width = drawing.Width();
  std::vector<std::string> map;
  for (int y = 1; y <= drawing.lineCount(); ++y) {
    std::string row(static_cast<std::size_t>(width), ' ');
    for (int x = 1; x <= width; ++x) {
      const bool inLine = x <= drawing.Length(y);
      row[static_cast<std::size_t>(x - 1)] = inLine && drawing.At(x, y) != ' ' ? '?' : '.';
    }
    map.push_back(std::move(row));
  }
  auto cover = [&](int ax, int ay, int bx, int by, char mark) {
    for (int y = std::max(ay, 1); y < by && y <= drawing.lineCount(); ++y) {
      for (int x = std::max(ax, 1); x < bx && x <= width; ++x) {
        map[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = mark;
      }
    }
  };
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    cover(r.ax, r.ay, r.bx, r.by, RecordMark(i));
    if (r.HasLabel()) {
      cover(r.labelAx, r.labelAy, r.labelBx, r.labelBy, RecordMark(i));
    }
  }
  lines.push_back(std::string(kGutter) + " " +
                  std::string(kRuler.substr(0, static_cast<std::size_t>(std::max(width, 1)))));
  for (std::size_t y = 0; y < map.size(); ++y) {
    lines.push_back(Number(static_cast<int>(y + 1), kGutter.size()) + "|" + map[y]);
  }
}

void AddFrame(const DialogModel& model, std::vector<std::string>& lines) {
  const DialogFrame& f = model.frame();
  lines.push_back("The dialog: " + std::to_string(f.right - f.left) + " columns by " +
                  std::to_string(f.bottom - f.top) + " lines, the drawing inside its frame.");
  lines.push_back("On the 80 by 23 desktop: columns " + std::to_string(f.left) + "-" +
                  std::to_string(f.right - 1) + ", lines " + std::to_string(f.top) + "-" +
                  std::to_string(f.bottom - 1) + " (R.Assign(" + std::to_string(f.left) + "," +
                  std::to_string(f.top) + "," + std::to_string(f.right) + "," +
                  std::to_string(f.bottom) +
                  ")); on the screen one line lower, below the menu bar.");
  lines.push_back(
      "Drawing column x, line y stands at dialog column x, line y; the frame runs "
      "along column 0 and line 0.");
}

void AddRecord(const DialogModel& model, int i, std::vector<std::string>& lines) {
  const ControlRecord& r = model.Record(i);
  const ControlDecisions& d = model.Decisions(i);
  const std::string indent = "       ";
  lines.push_back(Number(i, 4) + " " + RecordMark(i) + " " + std::string(KindName(r.kind)) + ", " +
                  Place(r.ax, r.ay, r.bx, r.by));
  switch (r.kind) {
    case ControlKind::StaticText:
      lines.push_back(indent + "text    " + Quoted(r.text));
      break;
    case ControlKind::RadioButtons:
    case ControlKind::CheckBoxes: {
      std::string items;
      for (int k = 0; k < r.itemCount; ++k) {
        items += (k ? ", " : "") + Quoted(r.items[static_cast<std::size_t>(k)]);
      }
      lines.push_back(indent + "items   " + (r.itemCount ? items : "none"));
      break;
    }
    case ControlKind::Button: {
      lines.push_back(indent + "title   " + Quoted(r.text) + ", shown as " + Quoted(d.caption) +
                      (d.hotkey ? std::string(", hotkey ") + d.hotkey : ", no hotkey"));
      std::string command = indent + "command " + d.command;
      const auto declared = std::find_if(model.commands.begin(), model.commands.end(),
                                         [&](const UserCommand& c) { return c.name == d.command; });
      if (declared != model.commands.end()) {
        command += " = " + std::to_string(declared->value) + " in the whole programs";
      } else {
        command += ", declared by the library or an earlier button";
      }
      lines.push_back(command + (d.isDefault ? "; the default button" : "; a normal button"));
      break;
    }
    case ControlKind::InputLine:
    case ControlKind::None:
      break;
  }
  if (r.kind == ControlKind::InputLine || r.kind == ControlKind::RadioButtons ||
      r.kind == ControlKind::CheckBoxes) {
    if (r.HasLabel()) {
      lines.push_back(indent + "label   " + Quoted(r.text) + ", " +
                      Place(r.labelAx, r.labelAy, r.labelBx, r.labelBy) + ", shown as " +
                      Quoted(d.caption) +
                      (d.hotkey ? std::string(", hotkey ") + d.hotkey : ", no hotkey"));
    } else {
      lines.push_back(indent + "label   none");
    }
  }
  if (d.field >= 0) {
    const DataField& field = model.fields[static_cast<std::size_t>(d.field)];
    const std::string type = field.kind == ControlKind::InputLine
                                 ? "string[" + std::to_string(field.length) + "], up to " +
                                       std::to_string(field.length) + " characters"
                                 : "Sw_Word (word under Turbo Pascal)";
    lines.push_back(indent + "field   " + field.name + ": " + type + "; " + field.memberName +
                    " in a unit's record");
  }
}

}  // namespace

char RecordMark(int i) {
  if (i >= 1 && i <= 9)
    return static_cast<char>('0' + i);
  if (i >= 10 && i <= 35)
    return static_cast<char>('a' + i - 10);
  if (i >= 36 && i <= 61)
    return static_cast<char>('A' + i - 36);
  return '#';
}

std::vector<std::string> ExplanationLines(const DialogModel& model, std::string_view fileName) {
  std::vector<std::string> lines;
  const DesignGrid& drawing = model.drawing;
  lines.push_back(std::string(fileName) + ": " + std::to_string(drawing.lineCount()) +
                  (drawing.lineCount() == 1 ? " line" : " lines") + ", the longest " +
                  std::to_string(drawing.Width()) + " columns");
  lines.push_back("");
  AddDrawing(drawing, lines);
  lines.push_back("");
  AddFrame(model, lines);
  lines.push_back("");
  lines.push_back("What each cell became (the record's mark; \"?\" for text that became nothing):");
  AddMap(model, lines);
  lines.push_back("");
  const int count = model.table().controlCount();
  lines.push_back(std::to_string(count) + (count == 1 ? " record" : " records") +
                  ", in table order (the order of the statements and of the data fields):");
  for (int i = 1; i <= count; ++i) {
    AddRecord(model, i, lines);
  }
  lines.push_back("");
  const std::size_t n = model.diagnostics().size();
  lines.push_back(n == 0 ? "No warnings."
                         : std::to_string(n) + (n == 1 ? " warning:" : " warnings:"));
  for (const Diagnostic& diagnostic : model.diagnostics().all()) {
    for (std::string& line : DiagnosticLines(diagnostic, fileName, model.design.sourceLines)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace boxsmith
