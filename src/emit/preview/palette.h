// The library's default colours as tables. A view asks for its colour by an
// index into its own palette; the entry found there is an index into its
// owner's palette, and so on up to the application, whose palette holds the
// attributes themselves.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace boxsmith::preview {

struct Palette {
  // The application's entries 1..63 (index 0 is entry 1).
  std::array<std::uint8_t, 63> application;
  // A gray dialog's entries 1..32, each an application index.
  std::array<std::uint8_t, 32> dialog;
};

// The colours of a colour screen.
extern const Palette kColorPalette;

// The views' own palettes: entry k of each is an index into the owner's.
namespace view_palette {
extern const std::array<std::uint8_t, 1> kBackground;
extern const std::array<std::uint8_t, 6> kMenuBar;
extern const std::array<std::uint8_t, 6> kStatusLine;
extern const std::array<std::uint8_t, 5> kFrame;
extern const std::array<std::uint8_t, 4> kStaticText;
extern const std::array<std::uint8_t, 4> kLabel;
extern const std::array<std::uint8_t, 8> kButton;
extern const std::array<std::uint8_t, 6> kCluster;
extern const std::array<std::uint8_t, 5> kInputLine;
extern const std::array<std::uint8_t, 3> kScrollBar;
extern const std::array<std::uint8_t, 5> kListViewer;
extern const std::array<std::uint8_t, 2> kMemo;
extern const std::array<std::uint8_t, 2> kHistory;
}  // namespace view_palette

// Shown for an index that a palette does not have.
constexpr std::uint8_t kErrorAttribute = 0xcf;
// What a window's shadow turns the cells under it into.
constexpr std::uint8_t kShadowAttribute = 0x08;

// Who a view belongs to: the application itself (menu bar, status line and
// the desktop's background, the desktop having no palette of its own) or the
// dialog.
enum class Owner { Application, Dialog };

// The attribute of entry index (1-based) of a view's own palette.
std::uint8_t ColorOf(const Palette& palette, std::span<const std::uint8_t> own, Owner owner,
                     int index);

// Two entries at once, as the library asks for a normal and a highlighted
// colour: low byte from lowIndex, high byte from highIndex.
struct ColorPair {
  std::uint8_t normal;
  std::uint8_t highlight;
};
ColorPair ColorPairOf(const Palette& palette, std::span<const std::uint8_t> own, Owner owner,
                      int lowIndex, int highIndex);

}  // namespace boxsmith::preview
