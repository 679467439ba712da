/*
 * Carries out what a design's legend says about its controls: names are matched to nodes of the
 * plan, which then receive validators, help hints, commands and the default button. Binder does
 * this entry by entry, reporting what it refuses and going on with the rest. ApplyLegend returns
 * the ordered controls as plan indexes, which hold only until OrderPlan moves the nodes.
 * DecideHelpContexts relies on the count Binder kept and numbers the nodes in the order they then
 * stand in. Field names must be in the plan before ApplyLegend runs, member names and button
 * commands before DecideHelpContexts.
 */
#include "model/legend_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "design/control_kinds.h"
#include "model/commands.h"
#include "model/identifiers.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// The first help context's number where the legend sets no base: three contexts then get 1000,
// 1001 and 1002.
constexpr int kDefaultHelpBase = 1000;

// The help contexts tvision declares itself: a constant of the same name
// would clash with it in the C++ sources (Pascal's units would only hide
// one another's).
constexpr std::array<std::string_view, 25> kLibraryHelpContexts = {
    "hcCascade",  "hcChangeDir", "hcClear",  "hcClose", "hcCloseAll", "hcCopy",      "hcCut",
    "hcDosShell", "hcDragging",  "hcExit",   "hcNew",   "hcNext",     "hcNoContext", "hcOpen",
    "hcPaste",    "hcPrev",      "hcResize", "hcSave",  "hcSaveAll",  "hcSaveAs",    "hcTile",
    "hcUndo",     "hcZoom",      "hcOk",     "hcCancel"};

// A control's names, as the legend may call it.
struct Candidate {
  int node = 0;       // the control's plan index
  std::string shown;  // a label's text without its colon, or a button's title
  // Empty where the control has no text to go by; Bind and Closest pass over empty keys, so such a
  // control answers to its field name alone.
  std::string key;    // shown as matched
  std::string field;  // a data control's field name (InpLineData1), empty otherwise
  std::string fieldKey;
  bool staticText = false;  // named by its text only where no other control fits
};

// A label's text without its colon, or a title, without the hotkey mark
// and the blanks around.
std::string WithoutColon(std::string_view text) {
  std::string shown(text);
  shown.erase(std::remove(shown.begin(), shown.end(), '~'), shown.end());
  const auto trimEnd = [&shown] {
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\t')) {
      shown.pop_back();
    }
  };
  // The blanks must go first, or a colon followed by a space would not be the last character and
  // would stay.
  trimEnd();
  if (!shown.empty() && shown.back() == ':') {
    shown.pop_back();
    trimEnd();
  }
  const std::size_t start = shown.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : shown.substr(start);
}

// One candidate for each control node, in plan order. Labels, histories and other nodes that are
// not controls are skipped, but the index kept is the one in the whole plan, so that it can be
// used on plan.nodes directly.
std::vector<Candidate> CandidatesOf(const ControlTable& table, const ViewPlan& plan) {
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
    const ViewNode& node = plan.nodes[i];
    if (!node.IsControl()) {
      continue;
    }
    const ControlRecord& record = table.Record(node.record);
    Candidate c;
    c.node = static_cast<int>(i);
    if (record.kind == ControlKind::Button || record.HasLabel() ||
        record.kind == ControlKind::StaticText) {
      c.shown = WithoutColon(record.text);
      c.key = LegendKey(c.shown);
    }
    c.staticText = record.kind == ControlKind::StaticText;
    if (node.HasField()) {
      c.field = node.Field().name;
      c.fieldKey = LegendKey(c.field);
    }
    candidates.push_back(std::move(c));
  }
  return candidates;
}

// "a button", "an input line", "static text".
std::string KindPhrase(ControlKind kind) {
  const std::string_view name = FactsOf(kind).name;
  if (kind == ControlKind::StaticText) {
    return std::string(name);
  }
  const bool vowel =
      !name.empty() && std::string_view("aeiou").find(name.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(name);
}

// The word for a property in the diagnostics. Finish writes "on-leave" out itself, so the two
// spellings have to stay alike.
std::string_view PropertyWord(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Range:
      return "range";
    case PropertyKind::Filter:
      return "filter";
    case PropertyKind::Picture:
      return "picture";
    case PropertyKind::Lookup:
      return "lookup";
    case PropertyKind::OnLeave:
      return "on-leave";
    case PropertyKind::Help:
      return "help";
    case PropertyKind::Command:
      return "command";
    case PropertyKind::Default:
      return "default";
  }
  return {};
}

// None marks the properties that are not validators, on-leave among them; Apply uses this to allow
// one validator per control while on-leave may stand beside it.
ValidatorKind ValidatorOf(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Range:
      return ValidatorKind::Range;
    case PropertyKind::Filter:
      return ValidatorKind::Filter;
    case PropertyKind::Picture:
      return ValidatorKind::Picture;
    case PropertyKind::Lookup:
      return ValidatorKind::Lookup;
    default:
      return ValidatorKind::None;
  }
}

// Judges by the kind of control alone. That on-leave also needs a validator is left to Finish,
// since the validator may come later in the legend.
bool Fits(PropertyKind property, ControlKind control) {
  switch (property) {
    case PropertyKind::Range:
    case PropertyKind::Filter:
    case PropertyKind::Picture:
    case PropertyKind::Lookup:
    case PropertyKind::OnLeave:
      return control == ControlKind::InputLine;
    case PropertyKind::Command:
    case PropertyKind::Default:
      return control == ControlKind::Button;
    case PropertyKind::Help:
      return TakesFocus(FactsOf(control).view);
  }
  return false;
}

// What the legend has given one control so far.
struct Given {
  // Indexed by PropertyKind's value, so its size must grow with that enumeration.
  std::array<bool, 8> properties{};
  // The starting value means nothing; it is read only once hasValidator is true.
  PropertyKind validator = PropertyKind::Help;  // the validator's property, when one was given
  bool hasValidator = false;
  // Kept as a place, not a flag, so that Finish can point its error at the word on-leave.
  std::optional<LegendPlace> onLeave;
};

class Binder {
 public:
  Binder(const ControlTable& table, ViewPlan& plan, DiagnosticList& notes)
      : table_(table), plan_(plan), notes_(notes), candidates_(CandidatesOf(table, plan)) {}

  // The plan index of the control name calls, or -1 after reporting why none.
  int Bind(const LegendName& name) {
    const std::string key = LegendKey(name.text);
    // A field's name is the control's alone.
    for (const Candidate& c : candidates_) {
      if (!c.fieldKey.empty() && c.fieldKey == key) {
        return c.node;
      }
    }
    for (const bool staticText : {false, true}) {
      std::vector<const Candidate*> fits;
      for (const Candidate& c : candidates_) {
        if (c.staticText == staticText && !c.key.empty() && c.key == key) {
          fits.push_back(&c);
        }
      }
      if (fits.size() == 1) {
        return fits.front()->node;
      }
      if (fits.size() > 1) {
        // The field names are what can tell the controls apart, so the error lists them. Buttons
        // have none and are missing from the list.
        std::string fields;
        for (const Candidate* c : fits) {
          if (!c->field.empty()) {
            fields += (fields.empty() ? "" : ", ") + c->field;
          }
        }
        Error(ErrorKind::AmbiguousName, name.place, name.text, fields);
        return -1;
      }
    }
    Error(ErrorKind::UnknownName, name.place, name.text, Closest(key));
    return -1;
  }

  void Apply(const LegendEntry& entry) {
    const int at = Bind(entry.name);
    if (at < 0) {
      return;
    }
    ViewNode& node = plan_[at];
    const ControlRecord& record = table_.Record(node.record);
    // Kept by plan index, not by name: two entries that call one control by its label and by its
    // field name share this record, so a property repeated across them is still found.
    Given& given = given_[at];
    for (const LegendProperty& property : entry.properties) {
      const std::string_view word = PropertyWord(property.kind);
      if (!Fits(property.kind, record.kind)) {
        Error(ErrorKind::PropertyMisfit, property.place, word, KindPhrase(record.kind));
        continue;
      }
      bool& once = given.properties[static_cast<std::size_t>(property.kind)];
      if (once) {
        Error(ErrorKind::PropertyTwice, property.place, word);
        continue;
      }
      // A second validator is refused before its property is marked as given. After a range, a
      // picture written twice is thus reported as a misfit both times, not as given twice.
      const ValidatorKind validator = ValidatorOf(property.kind);
      if (validator != ValidatorKind::None && given.hasValidator) {
        Error(ErrorKind::PropertyMisfit, property.place, word,
              "an input line given a " + std::string(PropertyWord(given.validator)) + " already");
        continue;
      }
      once = true;
      if (validator != ValidatorKind::None) {
        given.hasValidator = true;
        given.validator = property.kind;
        SetValidator(Properties(node).validator, validator, property);
        // Counted only after every check, so each control adds at most one here, and likewise to
        // helpContexts, which DecideHelpContexts takes as the number of values it will hand out.
        ++plan_.validators;
      } else if (property.kind == PropertyKind::OnLeave) {
        given.onLeave = property.place;
        Properties(node).validator.onLeave = true;
      } else if (property.kind == PropertyKind::Help) {
        ControlProperties& properties = Properties(node);
        properties.hasHelp = true;
        properties.help.hint = property.text;
        ++plan_.helpContexts;
      } else if (property.kind == PropertyKind::Command) {
        SetCommand(node, property);
      } else if (property.kind == PropertyKind::Default) {
        // The button held here is a different one: a second default on the same button was already
        // stopped above as given twice. The first button named keeps the default.
        if (defaultButton_ >= 0) {
          Error(ErrorKind::TwoDefaults, property.place,
                table_.Record(plan_[defaultButton_].record).text);
          continue;
        }
        defaultButton_ = at;
      }
    }
  }

  // What can be told only once every line is read.
  void Finish() {
    // The map runs by plan index, so these errors come in the controls' order, not in the
    // legend's.
    for (const auto& [at, given] : given_) {
      if (given.onLeave && !given.hasValidator) {
        Error(ErrorKind::PropertyMisfit, *given.onLeave, "on-leave",
              "an input line without a validator");
      }
    }
    // The legend's default takes the place of the "Ok" button's.
    if (defaultButton_ >= 0) {
      for (ViewNode& node : plan_.nodes) {
        if (node.kind == ViewKind::Button) {
          node.Caption().isDefault = false;
        }
      }
      plan_[defaultButton_].Caption().isDefault = true;
    }
  }

 private:
  void Error(ErrorKind kind, LegendPlace place, std::string_view subject,
             std::string_view detail = {}) {
    notes_.ReportError(kind, place.line, place.column, subject, detail);
  }

  // Made on first need, after the checks have passed, so a control whose properties were all
  // refused keeps a null pointer.
  static ControlProperties& Properties(ViewNode& node) {
    if (!node.properties) {
      node.properties = std::make_unique<ControlProperties>();
    }
    return *node.properties;
  }

  // Sets the members one by one instead of replacing the whole validator: onLeave may have been
  // set by an on-leave written before it and must survive.
  static void SetValidator(Validator& v, ValidatorKind kind, const LegendProperty& property) {
    v.kind = kind;
    v.min = property.min;
    v.max = property.max;
    v.ranges = property.ranges;
    // The property's text also carries hints and commands, so it is copied only where it is a
    // mask.
    if (kind == ValidatorKind::Picture) {
      v.picture = property.text;
      v.fill = property.fill;
    }
    v.texts = property.texts;
  }

  // The command's name is stored first and stays even when its number is refused. Numbers and
  // commands must pair off one to one, letter case aside: after cmSave 200, CMSAVE 200 passes,
  // CMSAVE 201 is told of the 200, and cmOpen 200 is told of cmSave.
  void SetCommand(ViewNode& node, const LegendProperty& property) {
    CaptionPart& caption = node.Caption();
    caption.command = property.text;
    if (!property.number) {
      return;
    }
    const int number = *property.number;
    const LegendPlace place = property.numberPlace;
    if (IsLibraryCommand(property.text)) {
      Error(ErrorKind::LibraryCommandNumber, place, property.text);
      return;
    }
    const std::string upper = UpperCase(property.text);
    if (const auto had = numbers_.find(upper); had != numbers_.end() && had->second != number) {
      Error(ErrorKind::CommandTwoNumbers, place, property.text, std::to_string(had->second));
      return;
    }
    if (const auto owner = owners_.find(number);
        owner != owners_.end() && !SameLetters(owner->second, property.text)) {
      Error(ErrorKind::NumberTaken, place, std::to_string(number), owner->second);
      return;
    }
    // For a pair seen before, emplace changes nothing, so the spelling given first is the one
    // later errors show.
    numbers_.emplace(upper, number);
    owners_.emplace(number, property.text);
    caption.commandNumber = number;
    caption.numberLine = place.line;
    caption.numberColumn = place.column;
  }

  // The known name closest to key, when one is close enough to be a slip:
  // at most a third of its letters, and at least one, different.
  std::string Closest(const std::string& key) const {
    const int allowed = std::max(1, static_cast<int>(key.size()) / 3);
    // One more than allowed, so that the strict comparison below accepts just the distances up to
    // allowed, and the first of equally close names wins. A key of 8 letters allows 2 changes, one
    // of 2 letters still 1.
    int best = allowed + 1;
    std::string closest;
    const auto consider = [&](const std::string& candidateKey, const std::string& shown) {
      if (candidateKey.empty()) {
        return;
      }
      const int d = EditDistance(key, candidateKey);
      if (d < best) {
        best = d;
        closest = shown;
      }
    };
    for (const Candidate& c : candidates_) {
      if (!c.staticText) {
        consider(c.key, c.shown);
      }
      consider(c.fieldKey, c.field);
    }
    return closest;
  }

  const ControlTable& table_;
  ViewPlan& plan_;
  DiagnosticList& notes_;
  std::vector<Candidate> candidates_;
  std::map<int, Given> given_;  // by plan index
  int defaultButton_ = -1;
  std::map<std::string, int> numbers_;  // by the command, upper-cased
  std::map<int, std::string> owners_;   // the command each number was given to
};

}  // namespace

// Blanks inside the name go too, and letters turn to lower case: "User ~N~ame:" and "username"
// both give "username". Both sides of every comparison in Binder must pass through here.
std::string LegendKey(std::string_view name) {
  std::string key;
  for (const char c : WithoutColon(name)) {
    if (c != ' ' && c != '\t') {
      key.push_back(AsciiLower(c));
    }
  }
  return key;
}

// Counts insertions, deletions, replacements and swaps of two neighbouring letters, each as one.
// "form" and "from" are 1 apart, where replacements alone would make 2.
int EditDistance(std::string_view a, std::string_view b) {
  // Three rows of the table: the last two, for a swap, and the one made.
  const std::size_t width = b.size() + 1;
  std::vector<int> before(width);
  std::vector<int> last(width);
  std::vector<int> row(width);
  // Row 0: making the first j letters of b from nothing takes j insertions. With a empty this row
  // is the answer.
  for (std::size_t j = 0; j < width; ++j) {
    last[j] = static_cast<int>(j);
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int replace = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, replace});
      // The swap reaches back two rows and two columns. The test for i > 1 also keeps before from
      // being read while it holds no finished row.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    // Turns the rows round without copying: last becomes before, the new row becomes last, and the
    // oldest is left in row, where the next round overwrites every cell.
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

// Names in the order list are bound like those of the entries, with the same errors. A name that
// fails is left out, so the result holds valid plan indexes, each once, as OrderPlan needs them.
std::vector<int> ApplyLegend(const Legend& legend, const ControlTable& table, ViewPlan& plan,
                             DiagnosticList& notes) {
  Binder binder(table, plan, notes);
  for (const LegendEntry& entry : legend.entries) {
    binder.Apply(entry);
  }
  binder.Finish();
  std::vector<int> order;
  for (const LegendName& name : legend.order) {
    const int at = binder.Bind(name);
    if (at < 0) {
      continue;
    }
    // Compares controls, not spellings, so a label and a field name that call the same control
    // count as a repeat.
    if (std::find(order.begin(), order.end(), at) != order.end()) {
      notes.ReportError(ErrorKind::OrderTwice, name.place.line, name.place.column, name.text);
      continue;
    }
    order.push_back(at);
  }
  return order;
}

// Puts the controls in first at the front and the others after them in their old order, each with
// its bar, history and label. Needs distinct control indexes, since a node is moved out once, and
// a plan where every node is a control or linked from one, since only those are carried over.
void OrderPlan(ViewPlan& plan, const std::vector<int>& first) {
  if (first.empty()) {
    return;
  }
  // Each control's group, in the order the views are inserted.
  const auto groupOf = [&plan](int control) {
    const ViewNode& node = plan[control];
    std::vector<int> group;
    for (const int at : {int{node.bar}, control, int{node.history}, int{node.label}}) {
      if (at >= 0) {
        group.push_back(at);
      }
    }
    return group;
  };
  std::vector<int> order;  // the old indexes in the new order
  order.reserve(plan.nodes.size());
  std::vector<bool> placed(plan.nodes.size());
  const auto place = [&](int control) {
    for (const int at : groupOf(control)) {
      order.push_back(at);
      placed[static_cast<std::size_t>(at)] = true;
    }
  };
  for (const int control : first) {
    place(control);
  }
  for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
    if (plan.nodes[i].IsControl() && !placed[i]) {
      place(static_cast<int>(i));
    }
  }
  // Must be complete before any link is changed, since links can point forward. With control 0,
  // its label 1, control 2, its label 3 and first holding 2, the order is 2, 3, 0, 1; moved is
  // then 2, 3, 0, 1 too, and control 0's link to label 1 becomes 3.
  std::vector<int> moved(plan.nodes.size(), -1);  // by old index, the new
  for (std::size_t i = 0; i < order.size(); ++i) {
    moved[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
  }
  const auto remap = [&moved](NodeLink& link) {
    // A negative link means there is no such node and stays as it is.
    if (link >= 0) {
      link = LinkTo(moved[static_cast<std::size_t>(link)]);
    }
  };
  std::vector<ViewNode> nodes;
  nodes.reserve(plan.nodes.size());
  for (const int at : order) {
    ViewNode& node = nodes.emplace_back(std::move(plan[at]));
    remap(node.control);
    remap(node.label);
    remap(node.history);
    remap(node.bar);
  }
  plan.nodes = std::move(nodes);
}

void DecideHelpContexts(const Legend& legend, ViewPlan& plan, DiagnosticList& notes) {
  if (plan.helpContexts == 0) {
    return;
  }
  const int base = legend.helpBase.value_or(kDefaultHelpBase);
  // The last number used is base + count - 1. Going past the limit is reported, but the constants
  // and numbers are still filled in.
  if (base + plan.helpContexts - 1 > kLastHelpContext) {
    notes.ReportError(ErrorKind::BadNumber, legend.helpBasePlace.line, legend.helpBasePlace.column,
                      std::to_string(base),
                      "from " + std::to_string(kFirstHelpContext) + " to " +
                          std::to_string(kLastHelpContext - plan.helpContexts + 1) + " for " +
                          std::to_string(plan.helpContexts) + " help contexts");
  }
  CaseBlindNames taken;
  for (const std::string_view name : kLibraryHelpContexts) {
    taken.Insert(name);
  }
  int value = base;
  for (ViewNode& node : plan.nodes) {
    if (!node.HasHelp()) {
      continue;
    }
    // This base is the constant's name and hides the number above. A button's command loses its
    // first two characters, so it must have at least two: cmCancel gives hcCancel, which the
    // library's list holds, and so becomes hcCancel2. Any other control with help must have a data
    // field to be named after.
    const std::string base = node.kind == ViewKind::Button
                                 ? "hc" + node.Caption().command.substr(2)
                                 : "hc" + std::string(node.Field().MemberName());
    std::string constant = base;
    // Insert both tests and takes the name, letter case ignored, so the loop ends with the
    // constant already reserved against later nodes.
    for (int n = 2; !taken.Insert(constant); ++n) {
      constant = base + std::to_string(n);
    }
    HelpContext& help = node.properties->help;
    help.constant = std::move(constant);
    help.value = value++;
  }
}

}  // namespace boxsmith
