#include "emit/pascal/pascal_text.h"

#include "emit/source_writer.h"

namespace boxsmith {

namespace {

constexpr char kCtrlZ = 26;

bool NeedsNumber(char c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

}  // namespace

void AppendPiece(std::string& out, PascalQuoted quoted) {
  out.push_back('\'');
  for (char c : quoted.text) {
    if (NeedsNumber(c)) {
      out.append("'#");
      AppendPiece(out, static_cast<int>(c));
      out.push_back('\'');
      continue;
    }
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

void AppendPiece(std::string& out, PascalCommentText comment) {
  for (char c : comment.text) {
    if (c == '{') {
      c = '(';
    } else if (c == '}') {
      c = ')';
    } else if (static_cast<unsigned char>(c) < 32 || c == 127) {
      c = '?';
    }
    out.push_back(c);
  }
}

}  // namespace boxsmith
