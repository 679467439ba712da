// The code page's line, block and shade characters as shapes of whole
// pixels in a cell 9 wide and 18 high: a font may lack them or draw them
// to its own measure, where these always join their neighbours' lines.
#pragma once

#include <string_view>

namespace boxsmith::preview {

constexpr int kShapeCellWidth = 9;
constexpr int kShapeCellHeight = 18;

// How a character drawn as a shape fills the plane: path is SVG path data
// in a tile of width by height pixels, repeated from the picture's corner
// (the cell itself, or for a shade a tile of 2 by 2 that runs on across
// cells); empty for a character a font draws.
struct CellShape {
  std::string_view path;
  int width = kShapeCellWidth;
  int height = kShapeCellHeight;
};

const CellShape& ShapeOf(unsigned char code);

}  // namespace boxsmith::preview
