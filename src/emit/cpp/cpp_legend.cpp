#include "emit/cpp/cpp_legend.h"

#include <cstdint>
#include <string>

#include "emit/cpp/cpp_dialog.h"
#include "emit/cpp/cpp_text.h"
#include "emit/template.h"

namespace boxsmith {

namespace {

constexpr std::string_view kIndent = "    ";

// A whole number as a C++ literal of its value: the least int32_t has no
// literal of its own, its magnitude being out of an int's range.
std::string CppInteger(std::int32_t value) {
  if (value == INT32_MIN) {
    return "-2147483647 - 1";
  }
  return std::to_string(value);
}

// Every character a filter allows, in the order its ranges were written.
std::string FilterCharacters(const Validator& validator) {
  std::string characters;
  for (const auto& [first, last] : validator.ranges) {
    for (int c = static_cast<unsigned char>(first); c <= static_cast<unsigned char>(last); ++c) {
      characters.push_back(static_cast<char>(c));
    }
  }
  return characters;
}

constexpr Template kHintHead = R"(
// The hint a status line shows while a control with this help context has
// the focus ("" for any other), for its hint() to return.
$prefix$const char* $hintFunction$(ushort ctx)
{
)";

constexpr Template kHintTail = R"(
    return "";
}

)";

}  // namespace

bool HasPropertyStatements(const ViewNode& node) {
  const ControlProperties& properties = node.Properties();
  return properties.hasHelp || properties.validator.kind != ValidatorKind::None ||
         properties.validator.onLeave;
}

bool MakesLookupTexts(const DialogModel& model) {
  for (const ViewNode& node : model.plan.Controls()) {
    if (node.Properties().validator.kind == ValidatorKind::Lookup) {
      return true;
    }
  }
  return false;
}

void EmitPropertyStatements(SourceWriter& out, const ViewNode& node) {
  const ControlProperties& properties = node.Properties();
  const Validator& validator = properties.validator;
  constexpr std::string_view kSet = "static_cast<TInputLine*>(control)->setValidator(";
  switch (validator.kind) {
    case ValidatorKind::None:
      break;
    case ValidatorKind::Range:
      out.Line(kIndent, kSet, "new TRangeValidator(", CppInteger(validator.min), ", ",
               CppInteger(validator.max), "));");
      break;
    case ValidatorKind::Filter:
      out.Line(kIndent, kSet, "new TFilterValidator(", CppQuoted{FilterCharacters(validator)},
               "));");
      break;
    case ValidatorKind::Picture:
      out.Line(kIndent, kSet, "new TPXPictureValidator(", CppQuoted{validator.picture}, ", ",
               validator.fill ? "True" : "False", "));");
      break;
    case ValidatorKind::Lookup:
      // Kept in the order written, past the collection's sorting: the
      // validator looks through all of them, and a text written twice is
      // kept twice rather than lost. The validator frees the collection,
      // and the input line the validator.
      out.Line(kIndent, "texts = new TStringCollection(", static_cast<int>(validator.texts.size()),
               ", 1);");
      for (const std::string& text : validator.texts) {
        out.Line(kIndent, "texts->atInsert(texts->getCount(), newStr(", CppQuoted{text}, "));");
      }
      out.Line(kIndent, kSet, "new TStringLookupValidator(texts));");
      break;
  }
  if (validator.onLeave) {
    out.Line(kIndent, "control->options |= ofValidate;");
  }
  if (properties.hasHelp) {
    out.Line(kIndent, "control->helpCtx = ", properties.help.constant, ';');
  }
}

void EmitHelpConstants(SourceWriter& out, const DialogModel& model, bool guarded) {
  if (model.plan.helpContexts == 0) {
    return;
  }
  for (const ViewNode& node : model.plan.Controls()) {
    if (node.HasHelp()) {
      const HelpContext& help = node.Properties().help;
      EmitCommandConstant(out, {help.constant, help.value}, guarded);
    }
  }
  out.Line("");
}

void EmitHintFunction(SourceWriter& out, const DialogModel& model, std::string_view prefix) {
  if (model.plan.helpContexts == 0) {
    return;
  }
  kHintHead.Write(out, {{"prefix", prefix}, {"hintFunction", model.names.cpp.hintFunction}});
  // Tests in a row, not a switch: a constant another dialog's header
  // declared first may share its number with one of these.
  for (const ViewNode& node : model.plan.Controls()) {
    if (node.HasHelp()) {
      const HelpContext& help = node.Properties().help;
      out.Line(kIndent, "if (ctx == ", help.constant, ')');
      out.Line(kIndent, kIndent, "return ", CppQuoted{help.hint}, ';');
    }
  }
  kHintTail.Write(out);
}

}  // namespace boxsmith
