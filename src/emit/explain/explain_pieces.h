// The pieces both explanations (a dialog's, an application's) write their
// lines with.
#pragma once

#include <string>
#include <string_view>

#include "emit/source_writer.h"

namespace boxsmith {

// The ruler above a drawing's columns.
inline constexpr std::string_view kExplainRuler =
    "....+....1....+....2....+....3....+....4....+....5....+....6....+....7....+....8";

// n right-aligned in width columns.
struct Padded {
  int n;
  int width;
};

inline void AppendPiece(TextBuffer& out, Padded p) {
  const std::string digits = std::to_string(p.n);
  if (static_cast<int>(digits.size()) < p.width) {
    out.append(static_cast<std::size_t>(p.width) - digits.size(), ' ');
  }
  out.append(digits);
}

// A text between double quotes, as it is.
struct Quoted {
  std::string_view text;
};

inline void AppendPiece(TextBuffer& out, Quoted q) {
  out.push_back('"');
  out.append(q.text);
  out.push_back('"');
}

// ", hotkey U", ", hotkey F as drawn" or ", no hotkey".
struct Hotkey {
  char letter;         // 0 for none
  bool drawn = false;  // marked so in the drawing, where that is told
};

inline void AppendPiece(TextBuffer& out, Hotkey h) {
  if (h.letter == 0) {
    out.append(", no hotkey");
    return;
  }
  out.append(", hotkey ");
  out.push_back(h.letter);
  if (h.drawn) {
    out.append(" as drawn");
  }
}

}  // namespace boxsmith
