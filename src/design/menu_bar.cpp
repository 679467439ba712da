#include "design/menu_bar.h"

#include "text/text_ops.h"

namespace boxsmith {

std::vector<BarTitle> ReadMenuBar(std::string_view line) {
  std::vector<BarTitle> titles;
  for (const TextRun& run : RunsBetweenGaps(line)) {
    titles.push_back({std::string(run.text), run.column});
  }
  return titles;
}

std::string Unmarked(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    if (c != '~') {
      plain.push_back(c);
    }
  }
  return plain;
}

char MarkedLetter(std::string_view text) {
  const std::size_t open = text.find('~');
  if (open == std::string_view::npos || open + 1 >= text.size()) {
    return 0;
  }
  const char c = text[open + 1];
  return IsAsciiLetterOrDigit(c) ? c : char{0};
}

}  // namespace boxsmith
