// Finding the label of an input line or a cluster: to its left on its own
// line, or on the line above starting right over its first column.
#pragma once

#include <vector>

#include "design/control_table.h"
#include "design/design_grid.h"
#include "design/diagnostics.h"
#include "design/markers.h"
#include "text/ascii.h"

namespace boxsmith {

// Can a label begin at this column? At a line's start, or after two
// LabelSeparators (one when it stands in column 1).
bool IsLabelStart(const DesignGrid& grid, int column, int line);

// The column of the line's first LabelMark, 0 when it has none.
int FirstLabelMark(const DesignGrid& grid, int line);

// The two places where the label of the control whose opening marker stands
// at (column, line) can be; each fills record's text and label rectangle
// when it finds one there. On the left, ending at a LabelMark before the
// control's column (true when found):
bool AttachLabelOnLeft(const DesignGrid& grid, int column, int line, ControlRecord& record);
// On the line above, for a control right below a capital letter, which
// begins it:
void AttachLabelAbove(const DesignGrid& grid, int column, int line, ControlRecord& record);

// Fills record's text and label rectangle when a label is found for the
// control whose opening marker stands at (column, line); else changes nothing.
void AttachLabel(const DesignGrid& grid, int column, int line, ControlRecord& record);

// The label rules as a scan asks them for every control on one line: the
// line's first LabelMark and the line above are found once. Most controls
// have no LabelMark before them and no capital letter above them, which is
// told here without walking the line.
class LineLabels {
 public:
  LineLabels(const DesignGrid& grid, int line)
      : grid_(grid),
        line_(line),
        firstLabelMark_(FirstLabelMarkOrPastTheEnd(grid, line)),
        above_(grid.Line(line - 1).data()),
        aboveLength_(line > 1 ? grid.Length(line - 1) : 0) {}

  // AttachLabel for the control whose opening marker stands at column.
  void Attach(int column, ControlRecord& record) const {
    if (firstLabelMark_ < column && AttachLabelOnLeft(grid_, column, line_, record)) {
      return;
    }
    if (column <= aboveLength_ && IsAsciiUpper(above_[column - 1])) {
      AttachLabelAbove(grid_, column, line_, record);
    }
  }

 private:
  static int FirstLabelMarkOrPastTheEnd(const DesignGrid& grid, int line) {
    const int mark = FirstLabelMark(grid, line);
    return mark == 0 ? kMaxLineLength + 1 : mark;
  }

  const DesignGrid& grid_;
  int line_;
  int firstLabelMark_;  // past the line's end when it has none
  const char* above_;
  int aboveLength_;
};

// Reports each label that a second control took as well: a label on the
// left of one control can stand right above another.
void NoteSharedLabels(const ControlTable& table, DiagnosticList& notes);

// A static text ending in a LabelMark that the label rules pass by, as
// forms draw their labels: on the line of a control without a label and
// left of it with only blanks between (a column of labels before a column
// of controls), or on the line right above it, starting one to four
// columns right of its first column (over the text typed in an input
// line, or over a cluster's items) and not beside a control of its own
// line. Records are 1-based places in the table.
struct DetachedLabel {
  int control = 0;
  int text = 0;
  bool above = false;
};

// Every detached label of table, read from drawing (the design as drawn),
// each control and text in one at most; by the control's place in table.
std::vector<DetachedLabel> FindDetachedLabels(const DesignGrid& drawing, const ControlTable& table);

// Without --extended: reports each detached label (detached-label), and
// that --extended reads it as the label (extended-reading).
void NoteDetachedLabels(const DesignGrid& drawing, const ControlTable& table,
                        DiagnosticList& notes);

// With --extended: each detached label is its control's label, with the
// rectangle a label of that text has, and no longer a static text.
void AttachDetachedLabels(const DesignGrid& drawing, ControlTable& table);

}  // namespace boxsmith
