// The one table of what each kind of control is: its names, the view it is
// inserted as, what it transfers, and the library's types for it. The
// reading names kinds from it; the model and every writer take the rest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "design/control_table.h"

namespace boxsmith {

// The views a dialog inserts: a view for each control, and the parts that
// go with some (a label, a box's scroll bar, an input line's history button).
enum class ViewKind : std::uint8_t {
  StaticText,
  Label,
  InputLine,
  RadioButtons,
  CheckBoxes,
  Button,
  ListBox,
  Memo,
  ScrollBar,
  History,
};
inline constexpr std::size_t kViewKindCount = 10;

// Whether the view takes the focus (Tab reaches it, a hint shows for it):
// the controls but static text; a label, a scroll bar or a history button
// passes it on.
constexpr bool TakesFocus(ViewKind kind) {
  return kind == ViewKind::InputLine || kind == ViewKind::RadioButtons ||
         kind == ViewKind::CheckBoxes || kind == ViewKind::Button || kind == ViewKind::ListBox ||
         kind == ViewKind::Memo;
}

// What a control's field in the data record holds.
enum class Transfer : std::uint8_t {
  Nothing,   // no field
  Choice,    // a cluster's word: the button chosen, the boxes checked
  Text,      // an input line's string
  List,      // a list box's collection and selection
  MemoText,  // a memo's length and buffer
};

struct ControlKindFacts {
  std::string_view name;    // as the diagnostics name it: "input line"
  std::string_view listed;  // as the explanation lists it: "radio buttons"
  ViewKind view;            // the view the control is inserted as
  Transfer transfers;
  std::string_view fieldName;   // its field's in the data record, before the number
  std::string_view pascalType;  // Free Vision's pointer type
  std::string_view cppType;     // tvision's class
  // The "Uses_" defines its statements and its field need.
  std::array<std::string_view, 5> cppUses;
};

// By ControlKind's value; a record of no kind (none is read as one) first.
// clang-format off
inline constexpr std::array<ControlKindFacts, 8> kControlKinds = {{
    {"static text", "nothing", ViewKind::StaticText, Transfer::Nothing, "", "", "", {}},
    {"static text", "static text", ViewKind::StaticText, Transfer::Nothing, "", "PStaticText",
     "TStaticText", {"TStaticText"}},
    {"radio-button cluster", "radio buttons", ViewKind::RadioButtons, Transfer::Choice,
     "RButtonData", "PRadioButtons", "TRadioButtons", {"TRadioButtons", "TSItem"}},
    {"check-box cluster", "check boxes", ViewKind::CheckBoxes, Transfer::Choice, "CBoxData",
     "PCheckBoxes", "TCheckBoxes", {"TCheckBoxes", "TSItem"}},
    {"button", "button", ViewKind::Button, Transfer::Nothing, "", "PButton", "TButton",
     {"TButton"}},
    {"input line", "input line", ViewKind::InputLine, Transfer::Text, "InpLineData", "PInputLine",
     "TInputLine", {"TInputLine"}},
    {"list box", "list box", ViewKind::ListBox, Transfer::List, "ListBoxData", "PListBox",
     "TListBox", {"TListBox", "TScrollBar", "TCollection", "ipstream", "opstream"}},
    {"memo", "memo", ViewKind::Memo, Transfer::MemoText, "MemoData", "PMemo", "TMemo",
     {"TMemo", "TScrollBar"}},
}};
// clang-format on

// Whether a record's kind is one the reading makes.
constexpr bool IsControlKind(ControlKind kind) {
  return kind >= ControlKind::StaticText && kind <= ControlKind::Memo;
}

constexpr const ControlKindFacts& FactsOf(ControlKind kind) {
  return kControlKinds[IsControlKind(kind) ? static_cast<std::size_t>(kind) : 0];
}

}  // namespace boxsmith
