/*
 * Turns a diagnostic or a design error into the sentence shown to the user. A warning's wording
 * comes from the shared table and has its holes filled; an error's is put together in a switch,
 * where subject and detail change their meaning with the kind.
 */
#include "emit/diagnostics/warning_table.h"

namespace boxsmith {

namespace {

// What an opening marker starts, in the user's words.
std::string_view StartedBy(std::string_view marker) {
  if (marker == "(")
    return "a radio-button cluster";
  if (marker == "[")
    return "a check-box cluster";
  if (marker == "{")
    return "a button";
  // Any other text ends up here, even a subject that is no marker: $started$ is worked out for
  // each diagnostic, and shows only where the message has that hole.
  return "an input line";
}

}  // namespace

// The warning's value is the row's index. SomeLeft permits unused values, as in "tab", which has
// no hole at all. For Unclosed with subject "(" and detail ")", $started$ becomes "a radio-button
// cluster".
void AppendPiece(TextBuffer& out, const DiagnosticMessageOf& message) {
  const Diagnostic& d = message.diagnostic;
  // Each message takes some of the three; the table's static check sees that
  // it takes no other.
  kWarningTable[static_cast<std::size_t>(d.warning)].message.AppendTo(
      out, TemplateValues({{"subject", d.subject},
                           {"detail", d.detail},
                           {"started", StartedBy(d.subject)}},
                          TemplateValues::SomeLeft));
}

// Goes through the same piece as a written line, so the two wordings cannot differ.
std::string DiagnosticMessage(const Diagnostic& d) { return PieceText(DiagnosticMessageOf{d}); }

std::string ErrorMessage(const DesignError& error) {
  switch (error.kind) {
    case ErrorKind::HistoryPastLastId:
      return "this history list gets no id: ids end at 255, and with --history-base=" +
             error.subject +
             " the lists before it take them all (give a lower --history-base, or draw fewer "
             "history lists)";
    case ErrorKind::LegendSyntax:
      return "expected " + error.subject;
    // A detail replaces the default range and has to read on after "whole number "; left empty,
    // the limits of a 32-bit integer are named.
    case ErrorKind::BadNumber:
      return "'" + error.subject + "' is not a whole number " +
             (error.detail.empty() ? std::string("from -2147483648 to 2147483647") : error.detail);
    case ErrorKind::RangeReversed:
      return "the range's least value " + error.subject + " is more than its most value " +
             error.detail;
    case ErrorKind::BadPicture:
      return "this picture is malformed: " + error.subject;
    // The detail is an optional suggestion: subject "Nmae" with detail "Name" adds "; did you mean
    // 'Name'?".
    case ErrorKind::UnknownName:
      return "no control is called '" + error.subject + "'" +
             (error.detail.empty() ? std::string() : "; did you mean '" + error.detail + "'?");
    case ErrorKind::AmbiguousName:
      return "'" + error.subject + "' names more than one control: " +
             (error.detail.empty() ? std::string("draw them with titles of their own")
                                   : "use the field's name (" + error.detail + ")");
    case ErrorKind::PropertyMisfit:
      return "'" + error.subject + "' does not fit " + error.detail;
    case ErrorKind::PropertyTwice:
      return "'" + error.subject + "' is given twice";
    case ErrorKind::TwoDefaults:
      return "a dialog has one default button, and '" + error.subject + "' is it already";
    case ErrorKind::OrderTwice:
      return "'" + error.subject + "' is named twice in the Tab order";
    case ErrorKind::CommandTwoNumbers:
      return "the command '" + error.subject + "' has the number " + error.detail + " already";
    // The roles are the reverse of CommandTwoNumbers: here the subject is the number and the
    // detail the command that holds it.
    case ErrorKind::NumberTaken:
      return "the number " + error.subject + " is given to the command '" + error.detail +
             "' already";
    case ErrorKind::LibraryCommandNumber:
      return "'" + error.subject +
             "' is the library's own command, with the library's number: only the program's "
             "own commands take one";
  }
  // Reached only by a value that has no case above. The switch has no default, so compilers can
  // warn when a new ErrorKind is left out.
  return {};
}

}  // namespace boxsmith
