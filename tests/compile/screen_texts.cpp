/*
 * Turns a model's control records into the screen positions of their texts by adding each record's
 * offsets to the frame's corner; kinds not named in the branches yield only their label.
 */
#include "compile/screen_texts.h"

namespace boxsmith::testing {

std::vector<Placed> ExpectedTexts(const DialogModel& model) {
  const int left = model.frame().ax;
  const int top = model.frame().ay + 1;
  std::vector<Placed> texts;
  for (const ControlRecord& r : model.table()) {
    if (r.kind == ControlKind::StaticText) {
      texts.push_back({"static text", r.text, top + r.ay, left + r.ax});
    } else if (r.kind == ControlKind::Button) {
      const int width = r.bx - r.ax;
      // The division drops the remainder, so an odd blank falls on the right: width 11 and 6
      // characters give offset 2, with 3 blanks after.
      const int offset = (width - static_cast<int>(r.text.length())) / 2;
      texts.push_back({"button", r.text, top + r.ay, left + r.ax + offset});
    } else if (r.kind == ControlKind::RadioButtons || r.kind == ControlKind::CheckBoxes) {
      for (int k = 0; k < r.itemCount; ++k) {
        texts.push_back(
            {"item", r.items[static_cast<std::size_t>(k)], top + r.ay + k, left + r.ax + 5});
      }
    }
    if (r.HasLabel()) {
      texts.push_back({"label", r.text, top + r.labelAy, left + r.labelAx + 1});
    }
  }
  return texts;
}

std::u32string Widened(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace boxsmith::testing
