#include "emit/diagnostics/diagnostic_text.h"

namespace boxsmith {

std::vector<std::string> DiagnosticLines(const Diagnostic& d, std::string_view fileName,
                                         const std::vector<std::string>& sourceLines) {
  const std::string tail =
      "warning: " + DiagnosticMessage(d) + " [-W" + std::string(WarningName(d.warning)) + "]";
  if (d.line <= 0) {
    return {"boxsmith: " + tail};
  }
  std::vector<std::string> lines;
  lines.push_back(std::string(fileName) + ":" + std::to_string(d.line) + ":" +
                  std::to_string(d.column) + ": " + tail);
  const std::size_t index = static_cast<std::size_t>(d.line - 1);
  const std::string source = index < sourceLines.size() ? sourceLines[index] : std::string();
  lines.push_back(source);
  // Tabs stay tabs under the line, so that the caret lines up on any terminal.
  std::string caret;
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(d.column); ++i) {
    caret.push_back(i < source.size() && source[i] == '\t' ? '\t' : ' ');
  }
  caret.push_back('^');
  lines.push_back(std::move(caret));
  return lines;
}

}  // namespace boxsmith
