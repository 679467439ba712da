// The characters that mark controls in a drawing, and the small sets built
// from them.
#pragma once

#include <array>

namespace boxsmith {

constexpr char RadioOpen = '(';
constexpr char RadioClose = ')';
constexpr char CheckOpen = '[';
constexpr char CheckClose = ']';
constexpr char InputOpen = '<';
constexpr char InputClose = '>';
constexpr char LabelMark = ':';
constexpr char ButtonOpen = '{';
constexpr char ButtonClose = '}';

// Characters that open a control (a cluster's only where the cluster
// starts), as a table: the scan asks about every cell of the drawing.
inline constexpr std::array<bool, 256> kOpensControl = [] {
  std::array<bool, 256> opens{};
  for (const char c : {InputOpen, RadioOpen, CheckOpen, ButtonOpen}) {
    opens[static_cast<unsigned char>(c)] = true;
  }
  return opens;
}();

constexpr bool OpensControl(char c) { return kOpensControl[static_cast<unsigned char>(c)]; }

// Characters that end a cluster item or a static text.
constexpr bool IsItemSeparator(char c) {
  return c == ' ' || c == InputOpen || c == CheckOpen || c == RadioOpen;
}

// Characters after which a label may begin.
constexpr bool IsLabelSeparator(char c) {
  return c == ' ' || c == InputClose || c == CheckClose || c == RadioClose;
}

}  // namespace boxsmith
