// Fixed text with named holes.
#include "emit/template.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace boxsmith {
namespace {

constexpr Template kProcedure = R"(
{$$R+}
procedure $name$;
 
   end; {$name$} {$$I-} $$ $$$$ costs $$5
)";

std::string Written(const Template& text, std::initializer_list<TemplateValue> values) {
  SourceWriter out("\n");
  text.Write(out, values);
  return out.Text();
}

// What the compiler refuses: a "$" that opens neither a hole nor "$$",
// and in the warning table a hole the message writer does not fill.
static_assert(template_text::IsWellMade("{$$R+} $a$$$ $$$b_2$ $$"));
static_assert(!template_text::IsWellMade("{$R+}"));
static_assert(!template_text::IsWellMade("costs $5$"));
static_assert(!template_text::IsWellMade("$a$ $"));
static_assert(!template_text::IsWellMade("$a\nb$"));
static_assert(template_text::HolesAreAmong("$a$ $$b$$ $c$", {"a", "c"}));
static_assert(!template_text::HolesAreAmong("$a$ $b$", {"a", "c"}));

// Every hole takes its value, as often as it stands; "$$" is a dollar;
// blank lines and trailing blanks stay as written; a value that holds "$"
// is not read again.
TEST(Template, FillsEveryHoleAndKeepsTheRest) {
  EXPECT_EQ(Written(kProcedure, {{"name", "Show"}}),
            "{$R+}\nprocedure Show;\n \n   end; {Show} {$I-} $ $$ costs $5\n");
  EXPECT_EQ(Written(kProcedure, {{"name", "$name$"}}),
            "{$R+}\nprocedure $name$;\n \n   end; {$name$} {$I-} $ $$ costs $5\n");
  EXPECT_EQ(Written(kProcedure, {{"name", "$$"}}),
            "{$R+}\nprocedure $$;\n \n   end; {$$} {$I-} $ $$ costs $5\n");
  EXPECT_EQ(Written(kProcedure, {{"name", ""}}),
            "{$R+}\nprocedure ;\n \n   end; {} {$I-} $ $$ costs $5\n");
  constexpr Template kTwo = R"(

$a$$b$,$b$$$
)";
  EXPECT_EQ(Written(kTwo, {{"b", "2"}, {"a", "1"}}), "\n12,2$\n");
  SourceWriter out;
  kTwo.Write(out, {{"a", Decimal(-2147483647 - 1)}, {"b", Decimal(255)}});
  EXPECT_EQ(out.Text(), "\r\n-2147483648255,255$\r\n");
}

// A template and its values are written together: a hole without a value
// or a value without a hole is the writer's mistake, never left quietly.
TEST(Template, AHoleWithoutAValueOrAValueWithoutAHoleIsAnError) {
  SourceWriter out;
  EXPECT_THROW(kProcedure.Write(out), std::logic_error);
  EXPECT_THROW(kProcedure.Write(out, {{"nam", "x"}}), std::logic_error);
  EXPECT_THROW(kProcedure.Write(out, {{"name", "x"}, {"other", "y"}}), std::logic_error);
  constexpr Template kFixed = R"(
no holes
)";
  EXPECT_THROW(kFixed.Write(out, {{"name", "x"}}), std::logic_error);
  SourceWriter fixed;
  kFixed.Write(fixed);
  EXPECT_EQ(fixed.Text(), "no holes\r\n");
  // Lines go only where a hole stands alone on its line.
  constexpr Template kInLine = R"(
   x := $lines$;
)";
  EXPECT_THROW(kInLine.Write(out, {{"lines", [&] { out.Line("a"); }}}), std::logic_error);
}

// A value of several lines: each line after its first takes the
// indentation of the line its hole stands on, not the column of the hole,
// and the writer's own indentation before it; an empty line stays empty.
TEST(Template, AValueOfSeveralLinesTakesTheIndentationOfItsLine) {
  constexpr Template kAssign = R"(
begin
   Text:= $text$; {$name$}
end;
)";
  EXPECT_EQ(Written(kAssign, {{"text", "'one'+\n'two'+\n\n'three'"}, {"name", "T"}}),
            "begin\n   Text:= 'one'+\n   'two'+\n\n   'three'; {T}\nend;\n");
  EXPECT_EQ(Written(kAssign, {{"text", "'one'\n"}, {"name", "T"}}),
            "begin\n   Text:= 'one'\n   ; {T}\nend;\n");
  SourceWriter out("\n");
  out.Indented("  ", [&] { kAssign.Write(out, {{"text", "a\nb"}, {"name", "$x$"}}); });
  out.Line("after");
  EXPECT_EQ(out.Text(), "  begin\n     Text:= a\n     b; {$x$}\n  end;\nafter\n");
}

// Lines a value writes at a hole alone on its line take that line's
// indentation, nested writers and templates within them included, and the
// hole's line itself is not written.
TEST(Template, LinesWrittenAtAHoleTakeTheIndentationOfItsLine) {
  constexpr Template kInner = R"(
inner $n$

  deeper
)";
  constexpr Template kOuter = R"(
type
   $types$
   $$last
$tail$
)";
  SourceWriter out("\n");
  kOuter.Write(out, {{"types",
                      [&] {
                        out.Line("A = word;", "");
                        out.Line("");
                        out.Indented(" ", [&] { kInner.Write(out, {{"n", "1\n2"}}); });
                      }},
                     {"tail", [] {}}});
  EXPECT_EQ(out.Text(),
            "type\n   A = word;\n\n    inner 1\n    2\n\n      deeper\n   $last\n");
}

// A piece of a line, as messages and pictures are made of.
TEST(Template, APieceFillsItsHolesInPlace) {
  constexpr PieceTemplate kBox = "M$x$ $y$h$width$v$$h-$width$z";
  std::string text = "<";
  kBox.AppendTo(text, {{"x", Decimal(3)}, {"y", "$y$"}, {"width", "10"}});
  EXPECT_EQ(text, "<M3 $y$h10v$h-10z");
  EXPECT_THROW(kBox.AppendTo(text, {{"x", "1"}, {"y", "2"}}), std::logic_error);
  EXPECT_THROW(kBox.AppendTo(text, {{"x", "1"}, {"y", "2"}, {"width", "3"}, {"z", "4"}}),
               std::logic_error);
  TextBuffer buffer;
  kBox.AppendTo(buffer, TemplateValues({{"x", "1"}, {"y", "2"}, {"width", "3"}, {"z", "4"}},
                                       TemplateValues::SomeLeft));
  EXPECT_EQ(buffer.view(), "M1 2h3v$h-3z");
}

}  // namespace
}  // namespace boxsmith
