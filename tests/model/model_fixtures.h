// Records and models built by hand, for the tests of the decisions and of
// the writers that read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/control_table.h"
#include "model/dialog_model.h"
#include "model/hotkeys.h"

namespace boxsmith::model_test {

// The members of a HotkeySet, in code order.
inline std::string HotkeyMembers(const HotkeySet& hotkeys) {
  std::string members;
  for (int code = 0; code < 256; ++code) {
    if (hotkeys.Contains(static_cast<char>(code))) {
      members.push_back(static_cast<char>(code));
    }
  }
  return members;
}

// A HotkeySet holding these characters.
inline HotkeySet HotkeysOf(std::string_view used) {
  HotkeySet hotkeys;
  for (char c : used) {
    hotkeys.Add(c);
  }
  return hotkeys;
}

inline ControlRecord StaticTextRecord(int ax, int ay, int bx, int by, std::string_view text) {
  ControlRecord r;
  r.kind = ControlKind::StaticText;
  r.SetPlace(ax, ay, bx, by);
  r.text = text;
  return r;
}

inline ControlRecord ButtonRecord(int ax, int ay, int bx, int by, std::string_view title) {
  ControlRecord r = StaticTextRecord(ax, ay, bx, by, title);
  r.kind = ControlKind::Button;
  return r;
}

struct LabelPlace {
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;
};

inline ControlRecord InputLineRecord(int ax, int ay, int bx, int by, std::string_view label = "",
                                     LabelPlace place = {}) {
  ControlRecord r = StaticTextRecord(ax, ay, bx, by, label);
  r.kind = ControlKind::InputLine;
  r.SetLabelPlace(place.ax, place.ay, place.bx, place.by);
  return r;
}

inline ControlRecord ClusterRecord(ControlKind kind, int ax, int ay, int bx, int by,
                                   const std::vector<std::string>& items,
                                   std::string_view label = "", LabelPlace place = {}) {
  ControlRecord r = InputLineRecord(ax, ay, bx, by, label, place);
  r.kind = kind;
  for (const std::string& item : items) {
    r.items.emplace_back(item);
  }
  r.itemCount = static_cast<std::uint8_t>(items.size());
  return r;
}

inline ControlTable TableOf(const std::vector<ControlRecord>& records) {
  ControlTable table;
  for (const ControlRecord& record : records) {
    table.Add() = record;
  }
  return table;
}

// The model of a hand-built table, decided as a run decides it; captions
// draw their hotkeys from what used does not hold, and hotkeysAfter, when
// given, receives the set as the hand-out left it.
inline DialogModel ModelOf(const std::vector<ControlRecord>& records, Rect frame = {},
                           std::string_view used = "", HotkeySet* hotkeysAfter = nullptr,
                           const ModelOptions& options = {}) {
  DialogModel model;
  model.design.frame = frame;
  model.design.table = TableOf(records);
  HotkeySet hotkeys = HotkeysOf(used);
  Decide(model, options, hotkeys);
  if (hotkeysAfter != nullptr) {
    *hotkeysAfter = hotkeys;
  }
  return model;
}

// The plan's data-bearing controls, in the data record's order.
inline std::vector<const ViewNode*> FieldNodes(const DialogModel& model) {
  std::vector<const ViewNode*> nodes;
  for (const ViewNode& node : model.plan.Fields()) {
    nodes.push_back(&node);
  }
  return nodes;
}

// The plan's node of record i's control.
inline const ViewNode& ControlNode(const DialogModel& model, int i) {
  for (const ViewNode& node : model.plan.Controls()) {
    if (node.record == i) {
      return node;
    }
  }
  static const ViewNode kNone;
  return kNone;
}

// Record i's caption: a button's own, or its label's; empty for a control
// without either.
inline const CaptionPart& CaptionOf(const DialogModel& model, int i) {
  const ViewNode& control = ControlNode(model, i);
  const ViewNode& shown = control.label >= 0 ? model.plan[control.label] : control;
  static const CaptionPart kNone;
  const CaptionPart* caption = shown.HasCaption() ? &shown.Caption() : nullptr;
  return caption != nullptr ? *caption : kNone;
}

}  // namespace boxsmith::model_test
