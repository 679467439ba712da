/*
 * Trims, clips and splits text by searching for blanks and line ends. The views returned by all
 * but LinesOf point into the caller's characters, which must outlive them; LinesOf copies each
 * line into a string of its own.
 */
#include "text/text_ops.h"

#include <algorithm>

namespace boxsmith {

std::string_view Trim(std::string_view s) {
  if (s.empty()) {
    return {};
  }
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return s.substr(0, 1);
  }
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

std::string_view TrimBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string_view TrimEnd(std::string_view s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string_view Columns(std::string_view s, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(s.size()));
  // Tested before the casts, since a negative difference would become a huge count. Columns("abc",
  // 0, 2) is clipped to 1..2 and gives "ab"; an empty s ends here.
  if (last < first) {
    return {};
  }
  return s.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::vector<TextRun> RunsBetweenGaps(std::string_view line) {
  std::vector<TextRun> runs;
  std::size_t at = line.find_first_not_of(' ');
  while (at != std::string_view::npos) {
    std::size_t end = line.find("  ", at);
    end = end == std::string_view::npos ? line.size() : end;
    // Only a piece reaching the end of line can still carry a blank: "ab  c " gives "ab" at column
    // 1 and "c" at 5.
    const std::string_view run = TrimEnd(line.substr(at, end - at));
    runs.push_back({run, static_cast<int>(at) + 1});
    at = line.find_first_not_of(' ', end);
  }
  return runs;
}

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.emplace_back(text.substr(0, end));
    // Without a final "\n", end is text.size() and end + 1 would remove more than is left.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace boxsmith
