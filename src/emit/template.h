// Fixed generated text as it reads in the output, with named holes for what
// the model decides: "$name$" is a hole, "$$" a dollar, as in Pascal's
// {$$R+}; any other "$" is a mistake the compiler reports. A value fills a
// hole as it is, a "$" in it included: text from the design is escaped
// before it becomes one, at the one place its language escapes it.
//
// Each time a template is written its holes and its values are matched by
// name: a hole without a value, or a value no hole takes, is the writer's
// mistake (std::logic_error), which the tests meet since they write every
// template. A table of texts that share their names checks them when it is
// compiled (template_text::HolesAreAmong).
//
// The writer keeps the indentation: a value of several lines, or the lines
// a value writes, take the indentation of the line its hole stands on (the
// blanks that start it) after the indentation the writer already has; an
// empty line stays empty.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "emit/source_writer.h"

namespace boxsmith {

namespace template_text {

constexpr bool IsNameStart(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsNameCharacter(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// How long the mark that starts at text[at], a "$", is: 2 for "$$", the
// whole "$name$" for a hole, 0 when it is neither.
constexpr std::size_t MarkLength(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  if (end < text.size() && text[end] == '$') {
    return 2;
  }
  if (end == text.size() || !IsNameStart(text[end])) {
    return 0;
  }
  while (end < text.size() && IsNameCharacter(text[end])) {
    ++end;
  }
  return end < text.size() && text[end] == '$' ? end + 1 - at : 0;
}

// Calls fixed(text) for each run of fixed text, a "$$" as one "$", and
// hole(name) for each hole, in order. The text is well made: a "$" that
// is not a dollar's opens a hole that the next "$" closes.
template <typename Fixed, typename Hole>
constexpr void ForEachPiece(std::string_view text, Fixed&& fixed, Hole&& hole) {
  for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
    if (text[at + 1] == '$') {
      fixed(text.substr(0, at + 1));
      text.remove_prefix(at + 2);
      continue;
    }
    const std::size_t close = text.find('$', at + 1);
    fixed(text.substr(0, at));
    hole(text.substr(at + 1, close - at - 1));
    text.remove_prefix(close + 1);
  }
  fixed(text);
}

// Every "$" opens a "$$" or a hole.
constexpr bool IsWellMade(std::string_view text) {
  for (std::size_t at = text.find('$'); at != std::string_view::npos;
       at = text.find('$', at)) {
    const std::size_t length = MarkLength(text, at);
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

// Every hole of the text is one of names.
constexpr bool HolesAreAmong(std::string_view text,
                             std::initializer_list<std::string_view> names) {
  bool known = true;
  ForEachPiece(
      text, [](std::string_view) {},
      [&](std::string_view name) {
        bool found = false;
        for (const std::string_view n : names) {
          found = found || n == name;
        }
        known = known && found;
      });
  return known;
}

}  // namespace template_text

// What fills a hole: a text, or lines that a function writes.
class TemplateValue {
 public:
  constexpr TemplateValue(std::string_view name, std::string_view text)
      : name_(name), text_(text) {}
  template <typename Lines>
    requires std::is_invocable_r_v<void, const std::remove_reference_t<Lines>&>
  TemplateValue(std::string_view name, Lines&& lines)  // NOLINT: reads as a value
      : name_(name), lines_(&lines), write_([](const void* f) {
          (*static_cast<const std::remove_reference_t<Lines>*>(f))();
        }) {}

  std::string_view name() const { return name_; }
  std::string_view text() const { return text_; }
  bool IsLines() const { return write_ != nullptr; }
  void WriteLines() const { write_(lines_); }

 private:
  std::string_view name_;
  std::string_view text_;
  const void* lines_ = nullptr;
  void (*write_)(const void*) = nullptr;
};

// The values a template is written with, looked up by their holes' names.
// A hole without a value, or a value no hole takes, is a mistake in the
// writer: std::logic_error.
class TemplateValues {
 public:
  // EveryOne: each value fills a hole. SomeLeft: the values are a fixed set
  // for several texts, and each text takes some of them.
  enum Use { EveryOne, SomeLeft };

  TemplateValues(std::initializer_list<TemplateValue> values, Use use = EveryOne)
      : values_(values), use_(use) {
    if (values.size() > 64) {
      throw std::logic_error("a template takes at most 64 values");
    }
  }

  // Looks from the value after the last one found: writers mostly give
  // the values in the order their holes stand.
  const TemplateValue& Of(std::string_view name) {
    const std::size_t count = values_.size();
    for (std::size_t k = 0, i = next_; k < count; ++k, i = i + 1 == count ? 0 : i + 1) {
      const TemplateValue& value = values_.begin()[i];
      if (SameName(value.name(), name)) {
        taken_ |= 1ull << i;
        next_ = i + 1 == count ? 0 : i + 1;
        return value;
      }
    }
    NoValue(name);
  }

  void CheckEveryOneTaken() const {
    if (use_ == EveryOne && values_.size() != 0 && taken_ != ~0ull >> (64 - values_.size())) {
      NotTaken();
    }
  }

 private:
  // Names are a few letters: compared in place, where == calls memcmp.
  static bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
      return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) {
        return false;
      }
    }
    return true;
  }
  [[noreturn]] static void NoValue(std::string_view name);
  [[noreturn]] static void NotTaken();

  std::initializer_list<TemplateValue> values_;
  Use use_;
  unsigned long long taken_ = 0;
  std::size_t next_ = 0;
};

// Whole lines. The text is written as a raw literal that opens on a line of
// its own and ends its last line: R"(
// first line
// )". The opening line end is not part of the text. A hole whose value is
// lines stands alone on its line, after the blanks that indent it.
class Template {
 public:
  template <std::size_t N>
  consteval Template(const char (&text)[N])  // NOLINT: made from a literal
      : lines_(text + 1, N - 2) {
    if (N < 3 || text[0] != '\n' || text[N - 2] != '\n') {
      TemplateMustStartAndEndWithALineEnd();
    }
    if (!template_text::IsWellMade(lines_)) {
      ADollarMustOpenAHoleOrADollar();
    }
  }

  // Writes the lines with every hole filled.
  void Write(SourceWriter& out, std::initializer_list<TemplateValue> values = {}) const;

 private:
  // Not constexpr: a call in the constructor is a compile error.
  static void TemplateMustStartAndEndWithALineEnd();
  static void ADollarMustOpenAHoleOrADollar();

  std::string_view lines_;
};

// A piece of a line, such as a message or an element of a picture: its
// values are texts, appended as they are.
class PieceTemplate {
 public:
  template <std::size_t N>
  consteval PieceTemplate(const char (&text)[N])  // NOLINT: made from a literal
      : text_(text, N - 1) {
    if (text_.find('\n') != std::string_view::npos) {
      APieceMustBeOnOneLine();
    }
    if (!template_text::IsWellMade(text_)) {
      ADollarMustOpenAHoleOrADollar();
    }
  }

  // Appends the text to out (a std::string or a TextBuffer) with every hole
  // filled. Inline: a picture appends thousands of small pieces.
  template <typename Out>
  void AppendTo(Out& out, TemplateValues values) const {
    template_text::ForEachPiece(
        text_, [&](std::string_view fixed) { out.append(fixed); },
        [&](std::string_view name) {
          const TemplateValue& value = values.Of(name);
          if (value.IsLines()) {
            LinesInAPiece();
          }
          out.append(value.text());
        });
    values.CheckEveryOneTaken();
  }

  constexpr std::string_view text() const { return text_; }

 private:
  static void APieceMustBeOnOneLine();
  static void ADollarMustOpenAHoleOrADollar();
  [[noreturn]] static void LinesInAPiece();

  std::string_view text_;
};

}  // namespace boxsmith
