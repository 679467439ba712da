/*
 * Turns each run of text between gaps into an entry with its key text, key code and following
 * words. An unknown key text is reported, yet its entry is still kept, with an empty key code.
 */
#include "design/status_line.h"

#include "design/key_texts.h"
#include "design/menu_bar.h"
#include "text/text_ops.h"

namespace boxsmith {

std::vector<StatusEntry> ReadStatusLine(std::string_view line, int y, DiagnosticList& notes) {
  std::vector<StatusEntry> entries;
  for (const TextRun& run : RunsBetweenGaps(line)) {
    StatusEntry entry;
    entry.text = std::string(run.text);
    entry.column = run.column;
    // The key text is the first word; the "~" that highlight it are no part of it.
    std::size_t start = run.text.find_first_not_of('~');
    start = start == std::string_view::npos ? 0 : start;
    const std::size_t blank = run.text.find(' ', start);
    // For "~F1~ Help" at column 3, start is 1 and blank is 4, so key is "~F1~", keyColumn 4 and
    // the words "Help".
    const std::string_view key = run.text.substr(0, blank);
    entry.keyText = Unmarked(key);
    entry.keyColumn = run.column + static_cast<int>(start);
    if (blank != std::string_view::npos) {
      entry.words = std::string(TrimBlanks(Unmarked(run.text.substr(blank))));
    }
    entry.keyCode = KeyCodeOf(entry.keyText);
    if (entry.keyCode.empty()) {
      notes.ReportError(ErrorKind::UnknownKeyText, y, entry.keyColumn, entry.keyText);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace boxsmith
