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
  return "an input line";
}

}  // namespace

void AppendPiece(TextBuffer& out, const DiagnosticMessageOf& message) {
  const Diagnostic& d = message.diagnostic;
  std::string_view wording = kWarningTable[static_cast<std::size_t>(d.warning)].message;
  // Every hole is closed: the table's static check sees to it.
  for (std::size_t hole; (hole = wording.find('$')) != std::string_view::npos;) {
    out.append(wording.substr(0, hole));
    wording.remove_prefix(hole + 1);
    const std::size_t end = wording.find('$');
    const std::string_view name = wording.substr(0, end);
    out.append(name == "subject"  ? std::string_view(d.subject)
               : name == "detail" ? std::string_view(d.detail)
                                  : StartedBy(d.subject));
    wording.remove_prefix(end + 1);
  }
  out.append(wording);
}

std::string DiagnosticMessage(const Diagnostic& d) { return PieceText(DiagnosticMessageOf{d}); }

std::string ErrorMessage(const DesignError& error) {
  switch (error.kind) {
    case ErrorKind::HistoryPastLastId:
      return "this history list gets no id: ids end at 255, and with --history-base=" +
             error.subject +
             " the lists before it take them all (give a lower --history-base, or draw fewer "
             "history lists)";
  }
  return {};
}

}  // namespace boxsmith
