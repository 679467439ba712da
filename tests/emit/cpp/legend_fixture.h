// A dialog whose controls are given a legend's properties by hand, for the
// tests of the C++ writers that read them: an age with a range, a phone
// with a picture, a user name with a filter and a hint, a colour with a
// lookup checked on leaving, and a hint on the Help button.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "design/byte_source.h"
#include "model/dialog_model.h"
#include "model/program_uses.h"
#include "run/pipeline.h"

namespace boxsmith::cpp_test {

inline const std::string kLegendDrawing =
    " User name: <                    >\n"
    " Age:       <   >\n"
    " Phone:     <              >\n"
    " Colour:    <        >\n"
    "\n"
    "   { Ok }   { Cancel }   { Help }\n";

// The properties of the control whose field's member name, or whose button
// title, is name; made when it has none.
inline ControlProperties& PropertiesOf(DialogModel& model, std::string_view name) {
  for (ViewNode& node : model.plan.nodes) {
    const bool named = (node.HasField() && node.Field().MemberName() == name) ||
                       (node.kind == ViewKind::Button && model.Record(node).text == name);
    if (named) {
      if (!node.properties) {
        node.properties = std::make_unique<ControlProperties>();
      }
      return *node.properties;
    }
  }
  throw std::logic_error("no control " + std::string(name));
}

inline void GiveHelp(DialogModel& model, std::string_view name, std::string constant, int value,
                     std::string hint) {
  ControlProperties& properties = PropertiesOf(model, name);
  properties.hasHelp = true;
  properties.help = {std::move(constant), value, std::move(hint)};
  ++model.plan.helpContexts;
}

inline Validator& GiveValidator(DialogModel& model, std::string_view name, ValidatorKind kind) {
  Validator& validator = PropertiesOf(model, name).validator;
  validator.kind = kind;
  ++model.plan.validators;
  return validator;
}

// The drawing's model for C++, named Login, with the properties above; the
// uses decided again, as the model decides them after the legend.
inline DialogModel LegendModel(const std::string& drawing = kLegendDrawing) {
  MemorySource source(drawing);
  ModelOptions options;
  options.language = Language::Cpp;
  options.designBaseName = "login";
  options.extended = true;
  DialogModel model = *AnalyseDesign(source, options);
  Validator& age = GiveValidator(model, "Age", ValidatorKind::Range);
  age.min = 0;
  age.max = 150;
  Validator& phone = GiveValidator(model, "Phone", ValidatorKind::Picture);
  phone.picture = "(###) ###-####";
  phone.fill = true;
  Validator& user = GiveValidator(model, "UserName", ValidatorKind::Filter);
  user.ranges = {{'a', 'z'}, {'A', 'Z'}, {'0', '9'}, {'.', '.'}, {'_', '_'}, {'-', '-'}};
  Validator& colour = GiveValidator(model, "Colour", ValidatorKind::Lookup);
  colour.texts = {"Red", "Green", "Blue"};
  colour.onLeave = true;
  GiveHelp(model, "UserName", "hcUserName", 1000, "Your sign-in name: letters, digits, . _ -");
  GiveHelp(model, "Help", "hcHelp", 1001, "Shows the \"help\"");
  model.uses = DecideUses(model, Language::Cpp);
  return model;
}

}  // namespace boxsmith::cpp_test
