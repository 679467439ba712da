/*
 * Checks a design as read and the plan of views made from it, passing each broken rule to Check
 * with a message. CheckModel bounds the raw result: lines, record count and coordinates. CheckPlan
 * then walks the plan's nodes once in order, following links that are indices into the same plan
 * and carrying running counts and the next help number, which are compared with the plan's own
 * totals after the loop.
 */
#include "model_checks.h"

#include <set>
#include <string>

#include "check.h"
#include "text/ascii.h"

namespace boxsmith::fuzz {
namespace {

// A design is read to its 25th line and no further.
constexpr int kMostLines = 25;

bool InByteRange(int a, int b, int c, int d) {
  for (int v : {a, b, c, d}) {
    if (v < 0 || v > 255) {
      return false;
    }
  }
  return true;
}

}  // namespace

void CheckModel(const Design& design) {
  int cells = 0;
  // Grid lines are numbered from 1, so the last one is lineCount() itself.
  for (int y = 1; y <= design.grid.lineCount(); ++y) {
    cells += design.grid.Length(y);
  }
  Check(design.grid.lineCount() <= kMostLines, "more than 25 lines kept");
  Check(design.table.controlCount() <= cells, "more records than grid cells");
  const Rect& f = design.frame;
  Check(InByteRange(f.ax, f.ay, f.bx, f.by), "dialog frame outside 0..255");
  for (const ControlRecord& r : design.table) {
    Check(InByteRange(r.ax, r.ay, r.bx, r.by), "record rectangle outside 0..255");
    // Label coordinates count only when the record has a label.
    if (r.HasLabel()) {
      Check(InByteRange(r.labelAx, r.labelAy, r.labelBx, r.labelBy),
            "label rectangle outside 0..255");
    }
  }
}

void CheckPlan(const DialogModel& model) {
  const ViewPlan& plan = model.plan;
  const int count = static_cast<int>(plan.nodes.size());
  // -1 stands for no link.
  const auto inPlan = [count](int at) { return at >= -1 && at < count; };
  int validators = 0;
  int helps = 0;
  int nextHelp = -1;
  std::set<std::string> constants;
  for (int i = 0; i < count; ++i) {
    const ViewNode& node = plan[i];
    // Must come first: the checks below use these links as indices into the plan.
    Check(inPlan(node.control) && inPlan(node.label) && inPlan(node.history) && inPlan(node.bar),
          "a link outside the plan");
    if (node.IsControl()) {
      Check(node.control == -1, "a control linked to a control");
      for (const int at : {node.label, node.history, node.bar}) {
        Check(at == -1 || plan[at].control == i, "a control's view that is not its own");
      }
      // The Tab order moves whole groups: a box's bar just before it, its
      // history and label just after it.
      Check(node.bar == -1 || node.bar == i - 1, "a scroll bar apart from its box");
      Check(node.history == -1 || node.history == i + 1, "a history apart from its input line");
      // A history pushes the label one place on: for a control at 4, the label is at 5, or at 6
      // when a history takes 5.
      Check(node.label == -1 || node.label == i + 1 + (node.history >= 0 ? 1 : 0),
            "a label apart from its control");
    } else {
      Check(node.control >= 0 && plan[node.control].IsControl(), "a view without its control");
    }
    if (!node.properties) {
      continue;
    }
    const ControlProperties& p = node.Properties();
    if (p.validator.kind != ValidatorKind::None) {
      Check(node.kind == ViewKind::InputLine, "a validator on another control than an input line");
      ++validators;
    }
    if (p.hasHelp) {
      Check(node.kind != ViewKind::StaticText && node.IsControl(), "help on a view never focused");
      ++helps;
      // The first help context may have any number; each later one must be one higher, as 100,
      // 101, 102.
      Check(nextHelp == -1 || p.help.value == nextHelp, "help contexts not numbered in order");
      nextHelp = p.help.value + 1;
      // Compared in upper case because Pascal identifiers ignore case.
      Check(constants.insert(UpperCase(p.help.constant)).second, "two help contexts alike",
            p.help.constant);
    }
  }
  Check(validators == plan.validators, "the plan counts its validators wrong");
  Check(helps == plan.helpContexts, "the plan counts its help contexts wrong");
}

}  // namespace boxsmith::fuzz
