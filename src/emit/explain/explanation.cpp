/*
 * Prints how a dialog's drawing was read: the drawing, its place on the desktop, a map of its
 * cells, each record with what was decided about it, and the warnings. WriteExplanation sets the
 * order, and WriteRecord gathers a control's details by following the indexes in its ViewNode to
 * its scroll bar, history button and label. RecordMark ties the parts together, since the same
 * character marks a record in the map and in the list. Small piece types with their own
 * AppendPiece let a rectangle or a list of texts stand among the arguments of one Line call. The
 * model is read and left as it is.
 */
#include "emit/explain/explanation.h"

#include <algorithm>
#include <span>

#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explain_pieces.h"
#include "model/control_bounds.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

// Its length is also the width of the line numbers, which keeps the ruler and the rows in step.
constexpr std::string_view kGutter = "    ";
constexpr std::string_view kIndent = "       ";

// The pieces of the explanation's lines, made of the writer's own pieces.
using boxsmith::AppendPiece;

// Texts, each between double quotes, with commas between them; "none"
// when there are none.
struct QuotedList {
  // A view, not a copy: the strings must live until the line is written.
  std::span<const std::string> texts;
};

void AppendPiece(TextBuffer& out, QuotedList list) {
  if (list.texts.empty()) {
    out.append("none");
    return;
  }
  for (std::size_t k = 0; k < list.texts.size(); ++k) {
    if (k > 0) {
      out.append(", ");
    }
    AppendPiece(out, Quoted{list.texts[k]});
  }
}

// "columns 8-27, line 3" for a rectangle of the drawing.
struct Place {
  // Half-open: ax and ay belong to the rectangle, bx and by are one past its end.
  Rect r;
};

void AppendPiece(TextBuffer& out, Place place) {
  const Rect& p = place.r;
  if (p.bx - p.ax > 1) {
    out.append("columns ");
    AppendPiece(out, p.ax);
    out.push_back('-');
    AppendPiece(out, p.bx - 1);
  } else {
    out.append("column ");
    AppendPiece(out, p.ax);
  }
  if (p.by - p.ay > 1) {
    out.append(", lines ");
    AppendPiece(out, p.ay);
    out.push_back('-');
    AppendPiece(out, p.by - 1);
    return;
  }
  out.append(", line ");
  AppendPiece(out, p.ay);
  if (p.by <= p.ay) {
    out.append(" (no line at all)");
  }
}

// The width is raised to at least 1 before the cast, and substr stops at the ruler's own end for a
// wider drawing.
std::string_view Ruler(int width) {
  return kExplainRuler.substr(0, static_cast<std::size_t>(std::max(width, 1)));
}

void WriteDrawing(SourceWriter& out, const DesignGrid& drawing) {
  out.Line(kGutter, ' ', Ruler(drawing.Width()));
  for (int y = 1; y <= drawing.lineCount(); ++y) {
    out.Line(Padded{y, static_cast<int>(kGutter.size())}, '|', drawing.Line(y));
  }
}

// Each cell of the drawing marked with the record that covers it (its
// rectangle or its label's), "." for a blank no record covers and "?" for
// a character that became nothing.
void WriteMap(SourceWriter& out, const DialogModel& model) {
  // Works in two passes over one flat string: first every nonblank character becomes "?", then the
  // views paint over it. What is still "?" at the end belongs to no view.
  const DesignGrid& drawing = model.drawing;
  const int width = drawing.Width();
  const std::size_t row = static_cast<std::size_t>(width);
  std::string map(row * static_cast<std::size_t>(drawing.lineCount()), '.');
  for (int y = 1; y <= drawing.lineCount(); ++y) {
    const std::string_view line = drawing.Line(y);
    for (std::size_t x = 0; x < line.size(); ++x) {
      if (line[x] != ' ') {
        map[static_cast<std::size_t>(y - 1) * row + x] = '?';
      }
    }
  }
  // Clips the rectangle to the drawing, because a write past a row's end would land in the next
  // row or outside the string. With width 30, columns 28 to 34 fill just 28 to 30.
  const auto cover = [&](const Rect& b, char mark) {
    for (int y = std::max(b.ay, 1); y < b.by && y <= drawing.lineCount(); ++y) {
      const int first = std::max(b.ax, 1);
      const int last = std::min(b.bx - 1, width);
      // A rectangle wholly beside the drawing leaves first above last, as with width 30 and ax 31,
      // and must not reach fill_n.
      if (first <= last) {
        std::fill_n(map.data() + static_cast<std::size_t>(y - 1) * row + (first - 1),
                    last - first + 1, mark);
      }
    }
  };
  // Takes all nodes, not just the controls, so labels, scroll bars and history buttons show their
  // record's mark as well. Where two overlap, the later node wins.
  for (const ViewNode& node : model.plan.nodes) {
    cover(node.bounds, RecordMark(node.record));
  }
  out.Line(kGutter, ' ', Ruler(width));
  for (int y = 1; y <= drawing.lineCount(); ++y) {
    // Cuts the full row, so a line shorter than the widest one is filled out with dots.
    out.Line(Padded{y, static_cast<int>(kGutter.size())}, '|',
             std::string_view(map).substr(static_cast<std::size_t>(y - 1) * row, row));
  }
}

void WriteFrame(SourceWriter& out, const Rect& f) {
  out.Line("The dialog: ", f.bx - f.ax, " columns by ", f.by - f.ay,
           " lines, the drawing inside its frame.");
  out.Line("On the 80 by 23 desktop: columns ", f.ax, '-', f.bx - 1, ", lines ", f.ay, '-',
           f.by - 1, " (R.Assign(", f.ax, ',', f.ay, ',', f.bx, ',', f.by,
           ")); on the screen one line lower, below the menu bar.");
  out.Line(
      "Drawing column x, line y stands at dialog column x, line y; the frame runs along "
      "column 0 and line 0.");
}

// The command the whole programs declare under that name, if they do.
const UserCommand* Declared(const std::vector<UserCommand>& commands, std::string_view name) {
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&](const UserCommand& c) { return c.name == name; });
  return found == commands.end() ? nullptr : &*found;
}

// What the drawing gave a control: items, text, marks, history.
void WriteExtras(SourceWriter& out, const DialogModel& model, const ViewNode& node) {
  // Called when the plan says that values were drawn, since without them there is nothing to tell
  // here.
  const ControlRecord& r = model.Record(node);
  const DrawnValues& x = node.Drawn();
  switch (r.kind) {
    case ControlKind::ListBox: {
      // The scroll bar is looked up without a check: a list box, like a memo below, must have its
      // bar node in the plan.
      out.Line(kIndent, "list    ", Place{node.bounds}, ", ", x.columns,
               x.columns == 1 ? " column" : " columns", "; scroll bar ",
               Place{model.plan[node.bar].bounds});
      out.Line(kIndent, "items   ", QuotedList{x.items},
               x.items.empty() ? "" : "; the first selected");
      break;
    }
    case ControlKind::Memo: {
      out.Line(kIndent, "memo    ", Place{node.bounds}, "; scroll bar ",
               Place{model.plan[node.bar].bounds});
      out.Line(kIndent, "text    ", QuotedList{x.items});
      break;
    }
    case ControlKind::RadioButtons:
      // Without items, chosen has nothing to point at, so the line is left out.
      if (r.itemCount > 0) {
        out.Line(kIndent, "chosen  ", Quoted{r.items[static_cast<std::size_t>(x.chosen)]});
      }
      break;
    case ControlKind::CheckBoxes: {
      // Collected as strings because QuotedList needs them side by side in memory; the vector
      // outlives the Line call that reads it.
      std::vector<std::string> checked;
      for (int k = 0; k < r.itemCount; ++k) {
        // Bit k stands for item k, counted from 0. A value of 5 lists the first and the third
        // item.
        if ((x.checked >> k & 1) != 0) {
          checked.emplace_back(r.items[static_cast<std::size_t>(k)]);
        }
      }
      out.Line(kIndent, "checked ", QuotedList{checked});
      break;
    }
    case ControlKind::InputLine: {
      // Its one text, or none.
      out.Line(kIndent, "text    ", QuotedList{{&x.text, x.text.empty() ? 0U : 1U}});
      // A negative history index means that the input line has no history button.
      if (node.history >= 0) {
        const ViewNode& history = model.plan[node.history];
        out.Line(kIndent, "history ", history.History().constant, " = ", history.History().id,
                 ", its button ", Place{history.bounds});
      }
      break;
    }
    default:
      break;
  }
}

// A filter's characters as the legend writes them: "a-z" for a range.
struct FilterChars {
  const std::vector<std::pair<char, char>>& ranges;
};

// Each pair is a range with both ends included, and equal ends shrink to one character: a to z
// followed by a lone underscore gives "a-z_".
void AppendPiece(TextBuffer& out, FilterChars f) {
  out.push_back('"');
  for (const auto& [first, last] : f.ranges) {
    out.push_back(first);
    if (last != first) {
      out.push_back('-');
      out.push_back(last);
    }
  }
  out.push_back('"');
}

// What the legend gave a control: its validator and its help context.
void WriteProperties(SourceWriter& out, const ViewNode& node) {
  const ControlProperties& p = node.Properties();
  const Validator& v = p.validator;
  // One ending shared by all validator kinds; it is empty when nothing is checked on leaving.
  const std::string_view leave = v.onLeave ? "; checked also when the focus leaves it" : "";
  switch (v.kind) {
    case ValidatorKind::None:
      break;
    case ValidatorKind::Range:
      out.Line(kIndent, "valid   whole numbers from ", v.min, " to ", v.max, " (a range validator)",
               leave);
      break;
    case ValidatorKind::Filter:
      out.Line(kIndent, "valid   only the characters ", FilterChars{v.ranges},
               " (a filter validator)", leave);
      break;
    case ValidatorKind::Picture:
      out.Line(kIndent, "valid   the picture ", Quoted{v.picture},
               v.fill ? ", its literals filled in as typed" : "", " (a picture validator)", leave);
      break;
    case ValidatorKind::Lookup:
      out.Line(kIndent, "valid   one of ", QuotedList{v.texts}, " (a lookup validator)", leave);
      break;
  }
  if (p.hasHelp) {
    out.Line(kIndent, "help    ", p.help.constant, " = ", p.help.value, ", hint ",
             Quoted{p.help.hint});
  }
}

// Whether the legend's Tab order put a control before one drawn before it.
bool Reordered(const ViewPlan& plan) {
  int last = 0;
  for (const ViewNode& node : plan.Controls()) {
    if (node.record < last) {
      return true;
    }
    last = node.record;
  }
  return false;
}

// Prints the place and the facts of the kind first, then drawn values, label, properties and data
// field. Each of these later parts is guarded, because a node may lack it.
void WriteRecord(SourceWriter& out, const DialogModel& model, const ViewNode& node) {
  const int i = node.record;
  const ControlRecord& r = model.Record(i);
  // A box's rectangle takes in its scroll bar.
  const Rect whole = node.bar < 0 ? node.bounds
                                  : Rect{node.bounds.ax, node.bounds.ay,
                                         model.plan[node.bar].bounds.bx, node.bounds.by};
  // The number and the mark both come from the record, not from the position in the list, so after
  // a changed Tab order the numbers need not rise but still match the map.
  out.Line(Padded{i, 4}, ' ', RecordMark(i), ' ', FactsOf(r.kind).listed, ", ", Place{whole});
  switch (r.kind) {
    case ControlKind::StaticText:
      out.Line(kIndent, "text    ", Quoted{r.text});
      break;
    case ControlKind::RadioButtons:
    case ControlKind::CheckBoxes:
      out.Line(kIndent, "items   ",
               QuotedList{std::span(r.items).first(static_cast<std::size_t>(r.itemCount))});
      break;
    case ControlKind::Button: {
      out.Line(kIndent, "title   ", Quoted{r.text}, ", shown as ", Quoted{node.Caption().text},
               Hotkey{node.Caption().hotkey});
      const std::string_view kind = node.IsDefault() ? "; the default button" : "; a normal button";
      // A command found here gets its value printed. One that is not found has no value to show,
      // so the line says where it is declared instead.
      if (const UserCommand* declared = Declared(model.commands, node.Caption().command)) {
        out.Line(kIndent, "command ", node.Caption().command, " = ", declared->value,
                 " in the whole programs", kind);
      } else {
        out.Line(kIndent, "command ", node.Caption().command,
                 ", declared by the library or an earlier button", kind);
      }
      break;
    }
    case ControlKind::InputLine:
    case ControlKind::ListBox:
    case ControlKind::Memo:
    case ControlKind::None:
      break;
  }
  if (model.plan.valuesDrawn) {
    WriteExtras(out, model, node);
  }
  if (r.TakesLabel()) {
    // A control that could take a label but has none is said to have none, unlike kinds that take
    // no label, which get no line.
    if (node.label >= 0) {
      const ViewNode& label = model.plan[node.label];
      out.Line(kIndent, "label   ", Quoted{r.text}, ", ", Place{label.bounds}, ", shown as ",
               Quoted{label.Caption().text}, Hotkey{label.Caption().hotkey});
    } else {
      out.Line(kIndent, "label   none");
    }
  }
  if (node.properties) {
    WriteProperties(out, node);
  }
  if (node.HasField()) {
    const DataField& field = node.Field();
    // What length means depends on the transfer: characters of a Pascal string here, bytes of a
    // buffer for a memo. The last branch covers the fields that are a single word.
    if (field.transfers == Transfer::Text) {
      out.Line(kIndent, "field   ", field.name, ": string[", field.length, "], up to ",
               field.length, " characters; ", field.MemberName(), " in a unit's record");
    } else if (field.transfers == Transfer::List) {
      out.Line(kIndent, "field   ", field.name, ": the list and the selection; ",
               field.MemberName(), " in a unit's record");
    } else if (field.transfers == Transfer::MemoText) {
      out.Line(kIndent, "field   ", field.name, ": the length and a buffer of ", field.length,
               " bytes; ", field.MemberName(), " in a unit's record");
    } else {
      out.Line(kIndent, "field   ", field.name, ": Sw_Word (word under Turbo Pascal); ",
               field.MemberName(), " in a unit's record");
    }
  }
}

}  // namespace

// The ranges join without gaps: 9 is "9", 10 is "a", 35 is "z", 36 is "A" and 61 is "Z". From 62
// on the records share "#", so the map can no longer tell them apart.
char RecordMark(int i) {
  if (i >= 1 && i <= 9)
    return static_cast<char>('0' + i);
  if (i >= 10 && i <= 35)
    return static_cast<char>('a' + i - 10);
  if (i >= 36 && i <= 61)
    return static_cast<char>('A' + i - 36);
  return '#';
}

// The map comes before the records so that its marks can be looked up in the list that follows.
void WriteExplanation(SourceWriter& out, const DialogModel& model, std::string_view fileName) {
  const DesignGrid& drawing = model.drawing;
  out.Line(fileName, ": ", drawing.lineCount(), drawing.lineCount() == 1 ? " line" : " lines",
           ", the longest ", drawing.Width(), " columns");
  out.Line("");
  WriteDrawing(out, drawing);
  out.Line("");
  WriteFrame(out, model.frame());
  out.Line("");
  out.Line("What each cell became (the record's mark; \"?\" for text that became nothing):");
  WriteMap(out, model);
  out.Line("");
  const int count = model.table().controlCount();
  // The heading must name the order that the loop below follows, which is the plan's and not the
  // table's.
  out.Line(count, count == 1 ? " record" : " records",
           Reordered(model.plan) ? ", in the Tab order the legend gives" : ", in table order",
           " (the order of the statements and of the data fields):");
  for (const ViewNode& node : model.plan.Controls()) {
    WriteRecord(out, model, node);
  }
  out.Line("");
  const DiagnosticList& diagnostics = model.diagnostics();
  const int n = static_cast<int>(diagnostics.size());
  if (n == 0) {
    out.Line("No warnings.");
  } else {
    out.Line(n, n == 1 ? " warning:" : " warnings:");
  }
  for (std::size_t i = 0; i < diagnostics.size(); ++i) {
    WriteDiagnostic(out, diagnostics.At(i), fileName, model.design.sourceLines);
  }
}

// Writes into a local buffer and splits it, so both forms hold the same text.
std::vector<std::string> ExplanationLines(const DialogModel& model, std::string_view fileName) {
  SourceWriter out("\n");
  WriteExplanation(out, model, fileName);
  return LinesOf(out.Text());
}

}  // namespace boxsmith
