// The characters that mark controls in a drawing, and the small sets built
// from them.
#pragma once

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
// starts).
constexpr bool OpensControl(char c) {
  return c == InputOpen || c == RadioOpen || c == CheckOpen || c == ButtonOpen;
}

// Characters that end a cluster item or a static text.
constexpr bool IsItemSeparator(char c) {
  return c == ' ' || c == InputOpen || c == CheckOpen || c == RadioOpen;
}

// Characters after which a label may begin.
constexpr bool IsLabelSeparator(char c) {
  return c == ' ' || c == InputClose || c == CheckClose || c == RadioClose;
}

}  // namespace boxsmith
