/*
 * Turns characters into Pascal literals and comment text, appended to a TextBuffer or returned as
 * a string.
 */
#include "emit/pascal/pascal_text.h"

#include "emit/source_writer.h"

namespace boxsmith {

namespace {

constexpr char kCtrlZ = 26;

// A line end cannot stand inside a Pascal literal, and Turbo Pascal takes Ctrl-Z as the end of the
// source.
bool NeedsNumber(char c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

}  // namespace

// The one place a text is quoted for Pascal.
void AppendPiece(TextBuffer& out, PascalQuoted quoted) {
  out.push_back('\'');
  // For a, line feed, b the result is 'a'#10'b'; an empty text gives ''.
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

std::string Quoted(PascalQuoted quoted) { return PieceText(quoted); }

void AppendPiece(TextBuffer& out, PascalChar character) {
  // Where char is signed, byte 200 would otherwise read as -56.
  const auto code = static_cast<unsigned char>(character.c);
  if (code < 32 || code > 126) {
    out.push_back('#');
    AppendPiece(out, static_cast<int>(code));
    return;
  }
  AppendPiece(out, PascalQuoted{std::string_view(&character.c, 1)});
}

void AppendPiece(TextBuffer& out, PascalCommentText comment) {
  for (char c : comment.text) {
    // A closing brace would end the Pascal comment early.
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

std::string Commented(PascalCommentText comment) { return PieceText(comment); }

}  // namespace boxsmith
