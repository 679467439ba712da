#include "emit/pascal/pascal_text.h"

namespace boxsmith {

void AppendPiece(std::string& out, PascalQuoted quoted) {
  out.push_back('\'');
  for (char c : quoted.text) {
    if (c == '\'') {
      out.push_back('\'');
    }
    out.push_back(c);
  }
  out.push_back('\'');
}

std::string QuotedText(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  AppendPiece(quoted, PascalQuoted{text});
  return quoted;
}

}  // namespace boxsmith
