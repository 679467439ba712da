#include "emit/diagnostics/diagnostic_text.h"

#include <algorithm>
#include <cstring>

#include "text/text_ops.h"

namespace boxsmith {

namespace {

// The message of a diagnostic, as a piece of a line.
struct Message {
  const Diagnostic& diagnostic;
};

std::size_t MaxPieceSize(Message message) { return MaxDiagnosticMessageSize(message.diagnostic); }
char* PutPiece(char* at, Message message) { return PutDiagnosticMessage(at, message.diagnostic); }

// A caret under a column of the source line. Tabs stay tabs under the
// line, so that the caret lines up on any terminal.
struct Caret {
  std::string_view source;
  int column;
};

std::size_t MaxPieceSize(Caret caret) {
  return static_cast<std::size_t>(std::max(caret.column, 1));
}

char* PutPiece(char* at, Caret caret) {
  const std::size_t before = static_cast<std::size_t>(std::max(caret.column, 1)) - 1;
  std::memset(at, ' ', before);
  const std::string_view under = caret.source.substr(0, std::min(before, caret.source.size()));
  for (std::size_t tab = under.find('\t'); tab != std::string_view::npos;
       tab = under.find('\t', tab + 1)) {
    at[tab] = '\t';
  }
  at[before] = '^';
  return at + before + 1;
}

}  // namespace

void WriteDiagnostic(SourceWriter& out, const Diagnostic& d, std::string_view fileName,
                     const std::vector<std::string>& sourceLines) {
  if (d.line <= 0) {
    out.Line("boxsmith: warning: ", Message{d}, " [-W", WarningName(d.warning), ']');
    return;
  }
  out.Line(fileName, ':', d.line, ':', d.column, ": warning: ", Message{d}, " [-W",
           WarningName(d.warning), ']');
  const std::size_t index = static_cast<std::size_t>(d.line - 1);
  const std::string_view source =
      index < sourceLines.size() ? sourceLines[index] : std::string_view();
  out.Line(source);
  out.Line(Caret{source, d.column});
}

std::vector<std::string> DiagnosticLines(const Diagnostic& d, std::string_view fileName,
                                         const std::vector<std::string>& sourceLines) {
  SourceWriter out("\n");
  WriteDiagnostic(out, d, fileName, sourceLines);
  return LinesOf(out.Text());
}

}  // namespace boxsmith
