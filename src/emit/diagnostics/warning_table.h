// The wording of every warning, in one table: the name users filter by and
// the message after "warning: ". A message's holes take the diagnostic's
// texts: $subject$ the text, title or marker concerned, $detail$ the second
// piece some messages need, $started$ what the marker in $subject$ starts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "design/diagnostics.h"
#include "emit/source_writer.h"
#include "emit/template.h"

namespace boxsmith {

// One row of the table. The warning repeats what the row's position already says, so that
// TableIsWellMade can compare the two while compiling.
struct WarningWording {
  Warning warning;
  // Printed in brackets after the message, without the "-W", which WriteDiagnostic puts before it.
  std::string_view name;     // as in -Wignored-text: "ignored-text"
  // Long messages are split into neighbouring literals that the compiler joins with nothing
  // between them, so the blank at a break has to stand inside one of the pieces.
  PieceTemplate message;
};

// A row for each warning, in the order of Warning's values.
inline constexpr WarningWording kWarningTable[] = {
    {Warning::IgnoredText, "ignored-text",
     "\"$subject$\" is left out of the dialog: only text that starts with a capital letter "
     "becomes static text"},
    {Warning::MarkerInText, "marker-in-text",
     "\"$subject$\" ends the text \"$detail$\" and starts $started$"},
    {Warning::PastColumn80, "past-column-80",
     "the line is longer than 80 columns: the rest of it is never read"},
    {Warning::PastLine25, "past-line-25",
     "the design has more than 25 lines: the rest of the file is never read"},
    {Warning::Tab, "tab", "a tab counts as one column, not as a move to the next tab stop"},
    {Warning::NonAscii, "non-ascii",
     "byte $subject$ counts as one column and goes into the source as it is; a character of "
     "several bytes takes several columns"},
    {Warning::Unclosed, "unclosed",
     "no closing \"$detail$\" on this line: $started$ that runs to the line's end"},
    {Warning::OnFrame, "on-frame", "the $subject$ reaches the dialog's $detail$ frame"},
    {Warning::OffDesktop, "off-desktop",
     "the dialog is $detail$, $subject$ than the 80 by 23 desktop"},
    {Warning::LabelTwice, "label-twice", "the label \"$subject$\" is taken by two controls"},
    {Warning::SameCommand, "same-command",
     "the button \"$subject$\" sends $detail$, as an earlier button does"},
    {Warning::EmptyCommand, "empty-command",
     "the button \"$subject$\" sends the command \"cm\": its title has no letter, digit or "
     "underscore"},
    {Warning::NotDefault, "not-default",
     "the button \"$subject$\" is not the default button: only \"Ok\", written so, is"},
    {Warning::CutText, "cut-text", "the $subject$ is cut to its first $detail$ characters"},
    {Warning::MarksIgnored, "marks-ignored",
     "the mark \"$subject$\" inside the box does not preselect the item"},
    {Warning::NarrowInput, "narrow-input",
     "the input line is too narrow to type in: it is made $detail$ columns wide, not $subject$"},
    {Warning::EmptyCluster, "empty-cluster",
     "the $subject$ cluster has no item: it is made one line high and gives nothing to choose"},
    {Warning::DetachedLabel, "detached-label",
     "\"$subject$\" becomes static text, not the label of the $detail$: a label stands at most "
     "one blank before its control, or on the line above starting over its first column"},
    {Warning::OddMarker, "odd-marker",
     "\"$subject$\" starts an item of $started$, \"$detail$\", though its third character does "
     "not close a box as in \"( )\" or \"[ ]\"; write the text without \"$subject$\""},
    {Warning::ReadTwice, "read-twice",
     "this character is read twice, by $subject$ and by $detail$, which the dialog draws one "
     "over the other; draw them apart, with no \"(\", \"[\" or \"<\" inside a text"},
    {Warning::Overlap, "overlap",
     "$detail$ is drawn over $subject$: their rectangles share this cell (a button takes the "
     "line below its own too); draw them apart"},
    {Warning::NoControls, "no-controls", "the design gives no control at all"},
    {Warning::BrokenBox, "broken-box", "the $subject$ is not closed: $detail$, so it is no control"},
    {Warning::CoveredHistory, "covered-history",
     "the history button takes three columns: \"$subject$\" drawn in them is lost"},
    {Warning::TwoMarks, "two-marks",
     "a second mark in one radio-button cluster: the first marked button is chosen"},
    {Warning::WideItem, "wide-item",
     "the item \"$subject$\" is wider than the list's columns, which show $detail$ characters of "
     "it"},
    {Warning::ExtendedReading, "extended-reading", "$subject$ with --extended"},
    {Warning::EmptyMenu, "empty-menu",
     "no box below the bar is titled \"$subject$\": the menu is shown, and empty"},
    {Warning::OutsideMenu, "outside-menu",
     "\"$subject$\" stands in no menu box, the bar or the status line: it is left out"},
    {Warning::MenuTextCut, "menu-text-cut",
     "\"$subject$\" is $detail$ bytes: Free Vision shows its first 31"},
};

// The holes the message writer fills.
constexpr bool HolesAreKnown(const PieceTemplate& message) {
  // These three names must match the values AppendPiece gives in warning_table.cpp. A new hole
  // needs both places changed, and a misspelt one such as $subjct$ stops the build instead of
  // reaching a user.
  return template_text::HolesAreAmong(message.text(), {"subject", "detail", "started"});
}

// Runs while compiling, for the static_assert below. Lookups index the table by a warning's value
// without searching, so a row out of place would give a warning another one's name and message.
constexpr bool TableIsWellMade() {
  // The loop alone would miss a row left off the end, since the rows before it still match their
  // positions; comparing the sizes catches that.
  if (std::size(kWarningTable) != std::size(kAllWarnings)) {
    return false;
  }
  for (std::size_t i = 0; i < std::size(kWarningTable); ++i) {
    // The row at index i must hold the warning whose value is i. Tab stands at index 4: swapped
    // with PastLine25 it would be found at 3, and the check fails. A row given twice, or one
    // missing in the middle, fails the same way.
    if (static_cast<std::size_t>(kWarningTable[i].warning) != i ||
        !HolesAreKnown(kWarningTable[i].message)) {
      return false;
    }
  }
  return true;
}
// To add a warning, give it a value in Warning, an entry in kAllWarnings and a row here at the
// position of that value; otherwise each source that includes this header stops compiling.
static_assert(TableIsWellMade(), "a row for each warning, in the order of their values, "
                                 "with known holes");

// Reads the row directly: Warning::Tab has the value 4, and row 4 gives "tab". There is no range
// check, so the argument must be one of the enum's own values. The view points into a string
// literal and stays valid for the whole run.
inline std::string_view WarningName(Warning warning) {
  return kWarningTable[static_cast<std::size_t>(warning)].name;
}

// The message of a diagnostic, its holes filled, as a piece of a line.
struct DiagnosticMessageOf {
  // A reference, not a copy: the diagnostic has to live until the piece is written.
  // WriteDiagnostic keeps to this by making the piece inside the call that writes the line.
  const Diagnostic& diagnostic;
};
// Appends to the caller's buffer, so the message can stand between other pieces of one line
// without becoming a string first.
void AppendPiece(TextBuffer& out, const DiagnosticMessageOf& message);

// The same message as a text of its own.
std::string DiagnosticMessage(const Diagnostic& diagnostic);

// The message of an error, after "error: ".
std::string ErrorMessage(const DesignError& error);

}  // namespace boxsmith
