#include "emit/preview/canvas.h"

#include <algorithm>

namespace boxsmith::preview {

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Canvas::Fill(int x, int y, unsigned char code, std::uint8_t attr, int count) {
  for (int k = 0; k < count; ++k) {
    if (!Inside(x + k, y)) {
      continue;
    }
    Cell& cell = At(x + k, y);
    if (attr != 0) {
      cell.attr = attr;
    }
    if (code != 0) {
      cell.code = code;
    }
  }
}

void Canvas::Put(int x, int y, std::string_view text, std::uint8_t attr) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int column = x + static_cast<int>(k);
    if (!Inside(column, y)) {
      continue;
    }
    Cell& cell = At(column, y);
    if (attr != 0) {
      cell.attr = attr;
    }
    cell.code = static_cast<unsigned char>(text[k]);
  }
}

void Canvas::PutMarked(int x, int y, std::string_view text, ColorPair colors) {
  std::uint8_t current = colors.normal;
  std::uint8_t other = colors.highlight;
  int column = x;
  for (char c : text) {
    if (c == '~') {
      std::swap(current, other);
      continue;
    }
    if (Inside(column, y)) {
      Cell& cell = At(column, y);
      if (current != 0) {
        cell.attr = current;
      }
      cell.code = static_cast<unsigned char>(c);
    }
    ++column;
  }
}

void Canvas::Overlay(const Canvas& view, int x, int y) {
  for (int row = 0; row < view.height(); ++row) {
    for (int column = 0; column < view.width(); ++column) {
      if (Inside(x + column, y + row)) {
        At(x + column, y + row) = view.At(column, row);
      }
    }
  }
}

int MarkedLength(std::string_view text) {
  return static_cast<int>(text.size() -
                          static_cast<std::size_t>(std::count(text.begin(), text.end(), '~')));
}

}  // namespace boxsmith::preview
