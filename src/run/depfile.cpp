#include "run/depfile.h"

namespace boxsmith {

std::optional<std::string> MakeWord(std::string_view name) {
  std::string word;
  std::size_t backslashes = 0;  // the run of them just before the character at hand
  for (const char c : name) {
    switch (c) {
      case '\n':
      case '\r':
        return std::nullopt;
      case ' ':
      case '\t':
        // Before a blank, 2N+1 backslashes read as N and the blank: the
        // name's own backslashes there are doubled, and one more escapes it.
        word.append(backslashes + 1, '\\');
        break;
      case '#':
        word += '\\';  // else a comment starts
        break;
      case '$':
        word += '$';  // else a variable
        break;
      default:
        break;
    }
    word += c;
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return word;
}

std::optional<std::string> DependencyRule(std::span<const std::string> targets,
                                          std::span<const std::string> prerequisites) {
  std::string rule;
  for (const std::string& target : targets) {
    const std::optional<std::string> word = MakeWord(target);
    if (!word) {
      return std::nullopt;
    }
    rule += rule.empty() ? "" : " ";
    rule += *word;
  }
  rule += ":";
  for (const std::string& prerequisite : prerequisites) {
    const std::optional<std::string> word = MakeWord(prerequisite);
    if (!word) {
      return std::nullopt;
    }
    rule += " " + *word;
  }
  return rule + "\n";
}

}  // namespace boxsmith
