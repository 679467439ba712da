// What the legend gives a control beyond its look, decided for its node of
// the plan: an input line's validator, a help context with its hint. A
// button's command and default are its caption's (view_plan.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace boxsmith {

enum class ValidatorKind : std::uint8_t {
  None,
  Range,    // whole numbers from min to max
  Filter,   // only the characters of ranges
  Picture,  // the picture's mask
  Lookup,   // one of texts
};

struct Validator {
  ValidatorKind kind = ValidatorKind::None;
  std::int32_t min = 0;  // Range
  std::int32_t max = 0;
  // Filter: the characters allowed, as ranges ('a'..'z'; a single character
  // is a range of one), in the order written. Pascal writes them as a set,
  // C++ spells every character out.
  std::vector<std::pair<char, char>> ranges;
  std::string picture;  // Picture
  bool fill = false;    // Picture: the literals are filled in as the user types
  std::vector<std::string> texts;  // Lookup, in the order written
  // The validator checks when the focus leaves the control (ofValidate),
  // not only when the dialog closes on anything but Cancel.
  bool onLeave = false;
};

// A control's help context: its constant ("hc" and the member name, or the
// field's or the button's identifier), its number, and the hint the status
// line shows while the control has the focus.
struct HelpContext {
  std::string constant;
  int value = 0;
  std::string hint;
};

struct ControlProperties {
  Validator validator;  // input lines only
  bool hasHelp = false;
  HelpContext help;
};

}  // namespace boxsmith
