#include "emit/diagnostics/diagnostic_text.h"

#include <algorithm>

#include "text/text_ops.h"

namespace boxsmith {

namespace {

// A caret under a column of the source line. Tabs stay tabs under the
// line, so that the caret lines up on any terminal.
struct Caret {
  std::string_view source;
  int column;
};

void AppendPiece(TextBuffer& out, Caret caret) {
  const std::size_t before = static_cast<std::size_t>(std::max(caret.column, 1)) - 1;
  // Blanks up to each tab, then the tab.
  for (std::size_t at = 0; at < before;) {
    const std::size_t tab = std::min(caret.source.find('\t', at), before);
    out.append(tab - at, ' ');
    if (tab < before) {
      out.push_back('\t');
    }
    at = tab + 1;
  }
  out.push_back('^');
}

// The design line a diagnostic is about, and the caret under its column.
void WriteSourceAndCaret(SourceWriter& out, int line, int column,
                         const std::vector<std::string>& sourceLines) {
  const std::size_t index = static_cast<std::size_t>(line - 1);
  const std::string_view source =
      index < sourceLines.size() ? sourceLines[index] : std::string_view();
  out.Line(source);
  out.Line(Caret{source, column});
}

}  // namespace

void WriteDiagnostic(SourceWriter& out, const Diagnostic& d, std::string_view fileName,
                     const std::vector<std::string>& sourceLines) {
  if (d.line <= 0) {
    out.Line("boxsmith: warning: ", DiagnosticMessageOf{d}, " [-W", WarningName(d.warning), ']');
    return;
  }
  out.Line(fileName, ':', d.line, ':', d.column, ": warning: ", DiagnosticMessageOf{d}, " [-W",
           WarningName(d.warning), ']');
  WriteSourceAndCaret(out, d.line, d.column, sourceLines);
}

void WriteError(SourceWriter& out, const DesignError& error, std::string_view fileName,
                const std::vector<std::string>& sourceLines) {
  out.Line(fileName, ':', error.line, ':', error.column, ": error: ", ErrorMessage(error));
  WriteSourceAndCaret(out, error.line, error.column, sourceLines);
}

std::vector<std::string> DiagnosticLines(const Diagnostic& d, std::string_view fileName,
                                         const std::vector<std::string>& sourceLines) {
  SourceWriter out("\n");
  WriteDiagnostic(out, d, fileName, sourceLines);
  return LinesOf(out.Text());
}

}  // namespace boxsmith
