// The one rectangle every part of the model and every writer takes.
#pragma once

namespace boxsmith {

// Left, top inclusive; right, bottom exclusive, as both libraries take a
// rectangle.
struct Rect {
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;

  int Width() const { return bx - ax; }
  int Height() const { return by - ay; }

  bool operator==(const Rect&) const = default;
};

}  // namespace boxsmith
