#include "emit/pascal/pascal_text.h"

#include "emit/source_writer.h"

namespace boxsmith {

namespace {

constexpr char kCtrlZ = 26;

bool NeedsNumber(char c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

}  // namespace

// The one place a text is quoted for Pascal.
char* PutPiece(char* at, PascalQuoted quoted) {
  *at++ = '\'';
  for (char c : quoted.text) {
    if (NeedsNumber(c)) {
      *at++ = '\'';
      *at++ = '#';
      at = PutPiece(at, static_cast<int>(c));
      *at++ = '\'';
      continue;
    }
    if (c == '\'') {
      *at++ = '\'';
    }
    *at++ = c;
  }
  *at++ = '\'';
  return at;
}

void AppendPiece(std::string& out, PascalQuoted quoted) {
  const std::size_t used = out.size();
  out.resize(used + MaxPieceSize(quoted));
  out.resize(static_cast<std::size_t>(PutPiece(out.data() + used, quoted) - out.data()));
}

char* PutPiece(char* at, PascalCommentText comment) {
  for (char c : comment.text) {
    if (c == '{') {
      c = '(';
    } else if (c == '}') {
      c = ')';
    } else if (static_cast<unsigned char>(c) < 32 || c == 127) {
      c = '?';
    }
    *at++ = c;
  }
  return at;
}

void AppendPiece(std::string& out, PascalCommentText comment) {
  const std::size_t used = out.size();
  out.resize(used + MaxPieceSize(comment));
  out.resize(static_cast<std::size_t>(PutPiece(out.data() + used, comment) - out.data()));
}

}  // namespace boxsmith
