// Text on its way into the generated Pascal: the one place design text is
// quoted, and the one place other text (file names, the command line) is
// made fit to stand inside a comment.
#pragma once

#include <string>
#include <string_view>

#include "emit/source_writer.h"

namespace boxsmith {

// A text written between single quotes, every apostrophe inside doubled. A
// CR, LF or Ctrl-Z cannot stand between quotes (the compiler ends the line
// or the file there): each is written as its number, 'a'#10'b'. The design
// never holds them; a title from the command line may.
struct PascalQuoted {
  std::string_view text;
};

void AppendPiece(TextBuffer& out, PascalQuoted quoted);
// The quoted text as a template's value.
std::string Quoted(PascalQuoted quoted);

// One character as a Pascal character constant, for a set of them: a
// printable one quoted ('a', ''''), any other as its number (#9, #195).
struct PascalChar {
  char c;
};

void AppendPiece(TextBuffer& out, PascalChar character);

// A text inside a { } comment: a brace would end the comment, or in Free
// Pascal's own modes open a nested one, so braces become parentheses;
// control characters become '?'.
struct PascalCommentText {
  std::string_view text;
};

void AppendPiece(TextBuffer& out, PascalCommentText comment);
std::string Commented(PascalCommentText comment);

}  // namespace boxsmith
