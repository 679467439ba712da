// Fixed text with named holes.
#include "emit/template.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace boxsmith {
namespace {

constexpr Template kProcedure = R"(
{$R+}
procedure $name$;
 
   end; {$name$} {$I-} $ $$ costs $5$
)";

std::string Written(const Template& text, std::initializer_list<TemplateValue> values) {
  SourceWriter out("\n");
  text.Write(out, values);
  return out.Text();
}

// Every hole takes its value, as often as it stands; a "$" that opens no
// hole, blank lines and trailing blanks stay as written; a value that holds
// "$" is not read again.
TEST(Template, FillsEveryHoleAndKeepsTheRest) {
  EXPECT_EQ(Written(kProcedure, {{"name", "Show"}}),
            "{$R+}\nprocedure Show;\n \n   end; {Show} {$I-} $ $$ costs $5$\n");
  EXPECT_EQ(Written(kProcedure, {{"name", "$name$"}}),
            "{$R+}\nprocedure $name$;\n \n   end; {$name$} {$I-} $ $$ costs $5$\n");
  EXPECT_EQ(Written(kProcedure, {{"name", ""}}),
            "{$R+}\nprocedure ;\n \n   end; {} {$I-} $ $$ costs $5$\n");
  constexpr Template kTwo = R"(

$a$$b$,$b$
)";
  EXPECT_EQ(Written(kTwo, {{"b", "2"}, {"a", "1"}}), "\n12,2\n");
  SourceWriter out;
  kTwo.Write(out, {{"a", Decimal(-2147483647 - 1)}, {"b", Decimal(255)}});
  EXPECT_EQ(out.Text(), "\r\n-2147483648255,255\r\n");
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
}

}  // namespace
}  // namespace boxsmith
