// Fixed generated text as it reads in the output: whole lines, with named
// holes for what the model decides. "$name$" is a hole; a "$" that no name
// and "$" follow stands for itself, as in Pascal's {$R+}. A value fills a
// hole as it is: text from the design is escaped before it becomes one, at
// the one place its language escapes it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "emit/source_writer.h"

namespace boxsmith {

struct TemplateValue {
  std::string_view name;
  std::string_view text;
};

class Template {
 public:
  // The text is written as a raw literal that opens on a line of its own
  // and ends its last line: R"(
  // first line
  // )". The opening line end is not part of the text.
  template <std::size_t N>
  consteval Template(const char (&text)[N])  // NOLINT: made from a literal
      : lines_(text + 1, N - 2) {
    if (N < 3 || text[0] != '\n' || text[N - 2] != '\n') {
      TemplateMustStartAndEndWithALineEnd();
    }
  }

  // Writes the lines with every hole filled. A hole without a value, or a
  // value no hole takes, is a mistake in the writer: std::logic_error.
  void Write(SourceWriter& out, std::initializer_list<TemplateValue> values = {}) const;

 private:
  static void TemplateMustStartAndEndWithALineEnd();  // not constexpr: a compile error

  std::string_view lines_;
};

}  // namespace boxsmith
