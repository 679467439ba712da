#include "emit/template.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace boxsmith {

namespace {

// A text value at a hole on a line indented by indent: each of its lines
// after the first takes that indentation, as does the rest of the line.
// outer is the writer's indentation before a value of several lines on this
// line added to it, or npos while none has; it is given back, set by this
// value when it is the first of several lines.
std::size_t AppendText(SourceWriter& out, std::string_view text, std::string_view indent,
                       std::size_t outer) {
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    out.Append(text.substr(0, end));
    out.EndLine();
    if (outer == std::string_view::npos) {
      outer = out.Indent(indent);
    }
    text.remove_prefix(end + 1);
  }
  out.Append(text);
  return outer;
}

// The name of the hole that line holds after its indentation and nothing
// else, or empty.
std::string_view LoneHole(std::string_view line, std::size_t indentation) {
  if (indentation >= line.size() || line[indentation] != '$' ||
      template_text::MarkLength(line, indentation) != line.size() - indentation ||
      line.size() - indentation == 2) {
    return {};
  }
  return line.substr(indentation + 1, line.size() - indentation - 2);
}

}  // namespace

void TemplateValues::NoValue(std::string_view name) {
  throw std::logic_error("no value for the template's hole $" + std::string(name) + "$");
}

void TemplateValues::NotTaken() {
  throw std::logic_error("a value that no hole of the template takes");
}

void Template::TemplateMustStartAndEndWithALineEnd() {}
void Template::ADollarMustOpenAHoleOrADollar() {}
void PieceTemplate::APieceMustBeOnOneLine() {}
void PieceTemplate::ADollarMustOpenAHoleOrADollar() {}

void PieceTemplate::LinesInAPiece() {
  throw std::logic_error("lines for a hole in a piece of a line");
}

void Template::Write(SourceWriter& out, std::initializer_list<TemplateValue> values) const {
  TemplateValues holes(values);
  std::string_view rest = lines_;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    const std::size_t indentation = std::min(line.find_first_not_of(' '), line.size());
    const std::string_view indent = line.substr(0, indentation);
    if (const std::string_view name = LoneHole(line, indentation); !name.empty()) {
      if (const TemplateValue& value = holes.Of(name); value.IsLines()) {
        out.Indented(indent, [&] { value.WriteLines(); });
        continue;
      }
    }
    // The rest of a line that a value of several lines went into takes the
    // indentation of that value's lines.
    std::size_t outer = std::string_view::npos;
    template_text::ForEachPiece(
        line, [&](std::string_view fixed) { out.Append(fixed); },
        [&](std::string_view name) {
          const TemplateValue& value = holes.Of(name);
          if (value.IsLines()) {
            throw std::logic_error("lines for the hole $" + std::string(name) +
                                   "$, which does not stand alone on its line");
          }
          outer = AppendText(out, value.text(), indent, outer);
        });
    out.EndLine();
    if (outer != std::string_view::npos) {
      out.Outdent(outer);
    }
  }
  holes.CheckEveryOneTaken();
}

}  // namespace boxsmith
