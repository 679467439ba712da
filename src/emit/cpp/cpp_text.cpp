/*
 * Turns design text into C++ source byte by byte, as a quoted literal or as comment text, with one
 * printable-ASCII test serving both.
 */
#include "emit/cpp/cpp_text.h"

#include "emit/source_writer.h"

namespace boxsmith {

namespace {

bool IsPrintable(unsigned char c) { return c >= 0x20 && c < 0x7f; }

}  // namespace

void AppendPiece(TextBuffer& out, CppQuoted quoted) {
  out.push_back('"');
  char previous = 0;
  for (char c : quoted.text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"' || (c == '?' && previous == '?')) {
      out.push_back('\\');
      out.push_back(c);
    } else if (IsPrintable(byte)) {
      out.push_back(c);
    } else {
      // Byte 0xE9 gives 3, 5 and 1, written as \351; the unsigned copy keeps the shifts from
      // seeing a negative value.
      out.push_back('\\');
      out.push_back(static_cast<char>('0' + (byte >> 6)));
      out.push_back(static_cast<char>('0' + ((byte >> 3) & 7)));
      out.push_back(static_cast<char>('0' + (byte & 7)));
    }
    previous = c;
  }
  out.push_back('"');
}

void AppendPiece(TextBuffer& out, CppCommentText comment) {
  for (char c : comment.text) {
    out.push_back(IsPrintable(static_cast<unsigned char>(c)) ? c : '?');
  }
}

std::string Quoted(CppQuoted quoted) { return PieceText(quoted); }

std::string Commented(CppCommentText comment) { return PieceText(comment); }

}  // namespace boxsmith
