// Design text on its way into the generated C++: the one place it is quoted,
// and the one place it goes into a comment.
#pragma once

#include <string>
#include <string_view>

#include "emit/source_writer.h"

namespace boxsmith {

// A text written as a C++ string literal. "\" and '"' are escaped, and so is
// a "?" after a "?", which would otherwise start a trigraph that compilers
// warn about. Every byte outside printable ASCII is written as a three-digit
// octal escape, which no following digit can extend, so the literal holds
// exactly the design's bytes: a UTF-8 design gives UTF-8 text.
struct CppQuoted {
  std::string_view text;
};

void AppendPiece(TextBuffer& out, CppQuoted quoted);
// The literal as a template's value.
std::string Quoted(CppQuoted quoted);

// A text inside a line comment: bytes outside printable ASCII become "?", so
// that the text cannot end the line. The writers never end a comment line
// with such a text: a "\" there would splice the next line into the comment.
struct CppCommentText {
  std::string_view text;
};

void AppendPiece(TextBuffer& out, CppCommentText comment);
std::string Commented(CppCommentText comment);

}  // namespace boxsmith
