/*
 * Works out from a decided plan which library parts the generated programs need. The Pascal flags
 * come first, from the plan's counts and a walk over its validators, and are filled in for either
 * language. A C++ run goes on to gather class names in a set, so a class that several controls
 * need is listed once.
 */
#include "model/program_uses.h"

#include "design/control_kinds.h"
#include "model/dialog_model.h"

namespace boxsmith {

ProgramUses DecideUses(const DialogModel& model, Language language) {
  ProgramUses uses;
  const ViewPlan& plan = model.plan;
  uses.pascal.editors = plan.Has(ViewKind::Memo);
  uses.pascal.listRecord = plan.Has(ViewKind::ListBox);
  uses.pascal.scrollBars = plan.HasBoxes();
  uses.pascal.validate = plan.validators > 0;
  uses.pascal.hints = plan.helpContexts > 0;
  // Only a legend gives validators: a plain run's many fields are not walked.
  if (uses.pascal.validate) {
    for (const ViewNode& node : plan.Fields()) {
      const ValidatorKind kind = node.Properties().validator.kind;
      uses.pascal.lookups = uses.pascal.lookups || kind == ValidatorKind::Lookup;
      uses.pascal.pictures = uses.pascal.pictures || kind == ValidatorKind::Picture;
      // The kind is tested first, as the bound counts for a range alone: a minimum of -2147483648
      // sets the flag, -2147483647 does not.
      uses.pascal.lowestRange =
          uses.pascal.lowestRange ||
          (kind == ValidatorKind::Range && node.Properties().validator.min == kLowestRange);
    }
  }
  uses.pascal.endingDialog = model.design.legend.line > 0 && !model.commands.empty();
  // Only the C++ sources write the set: a Pascal run makes none.
  if (language != Language::Cpp) {
    return uses;
  }
  // This assignment replaces the whole set, so it has to come before the inserts.
  uses.cpp = {"TDialog", "TRect"};
  // The set holds views, so the text behind these names must outlive the result.
  uses.cpp.insert(model.cppCommands.uses.begin(), model.cppCommands.uses.end());
  for (const ViewNode& node : plan.Controls()) {
    for (std::string_view name : FactsOf(model.Record(node).kind).cppUses) {
      // An empty entry names no class and would otherwise end up in the set as a define without a
      // name.
      if (!name.empty()) {
        uses.cpp.insert(name);
      }
    }
  }
  if (plan.Has(ViewKind::Label)) {
    uses.cpp.insert("TLabel");
  }
  if (plan.Has(ViewKind::History)) {
    uses.cpp.insert("THistory");
  }
  for (const ViewNode& node : plan.Controls()) {
    switch (node.Properties().validator.kind) {
      case ValidatorKind::None:
        break;
      case ValidatorKind::Range:
        uses.cpp.insert("TRangeValidator");
        break;
      case ValidatorKind::Filter:
        uses.cpp.insert("TFilterValidator");
        break;
      case ValidatorKind::Picture:
        uses.cpp.insert("TPXPictureValidator");
        break;
      case ValidatorKind::Lookup:
        // The program makes the collection of the texts.
        uses.cpp.insert({"TStringLookupValidator", "TStringCollection"});
        break;
    }
  }
  return uses;
}

}  // namespace boxsmith
