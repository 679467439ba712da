#include "emit/preview/draw_screen.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "emit/preview/canvas.h"
#include "emit/preview/draw_views.h"

namespace boxsmith::preview {

namespace {

// The test program's menu bar and the application's status line.
constexpr std::string_view kMenuBar = " ~S~ee It ";
constexpr std::string_view kStatusLine = " ~Alt-X~ Exit ";
constexpr unsigned char kDesktopPattern = 0xb0;  // ░
constexpr int kDesktopTop = 1;
constexpr int kDesktopHeight = kScreenHeight - 2;

void DrawBar(const Palette& palette, std::span<const std::uint8_t> own, std::string_view text,
             ScreenRow& row) {
  Canvas bar(kScreenWidth, 1);
  const ColorPair colors = ColorPairOf(palette, own, Owner::Application, 1, 3);
  bar.Fill(0, 0, ' ', colors.normal, kScreenWidth);
  bar.PutMarked(0, 0, text, colors);
  for (int x = 0; x < kScreenWidth; ++x) {
    row[static_cast<std::size_t>(x)] = bar.At(x, 0);
  }
}

// What the dialog starts with: the first view that can take the focus has
// it, and a button with the focus is the default one while it has it.
struct FocusState {
  int focused = -1;
  bool defaultTaken = false;
};

FocusState InitialFocus(const DialogViews& dialog) {
  FocusState state;
  for (std::size_t i = 0; i < dialog.views.size(); ++i) {
    const DialogView& view = dialog.views[i];
    if (IsSelectable(view.kind)) {
      state.focused = static_cast<int>(i);
      state.defaultTaken = view.kind == ViewKind::Button && !view.isDefault;
      break;
    }
  }
  return state;
}

Canvas DrawView(const Palette& palette, const DialogView& view, int index,
                const FocusState& focus) {
  const int width = view.bounds.Width();
  const int height = view.bounds.Height();
  const bool focused = index == focus.focused;
  switch (view.kind) {
    case ViewKind::StaticText:
      return DrawStaticText(palette, width, height, view.text);
    case ViewKind::Label:
      return DrawLabel(palette, width, height, view.text,
                       view.link >= 0 && view.link == focus.focused);
    case ViewKind::InputLine:
      return DrawInputLine(palette, width, height, focused);
    case ViewKind::RadioButtons:
      return DrawCluster(palette, width, height, ClusterKind::RadioButtons, view.items, focused);
    case ViewKind::CheckBoxes:
      return DrawCluster(palette, width, height, ClusterKind::CheckBoxes, view.items, focused);
    case ViewKind::Button: {
      const ButtonLook look = focused                                 ? ButtonLook::Selected
                              : view.isDefault && !focus.defaultTaken ? ButtonLook::Default
                                                                      : ButtonLook::Normal;
      return DrawButton(palette, width, height, view.text, look);
    }
  }
  return Canvas(0, 0);
}

// The dialog's cells and, for each, the part it belongs to.
struct DrawnDialog {
  Canvas canvas;
  std::vector<std::int16_t> part;
};

DrawnDialog DrawDialog(const DialogViews& dialog, const Palette& palette) {
  const int width = dialog.bounds.Width();
  const int height = dialog.bounds.Height();
  DrawnDialog drawn{
      DrawFrame(palette, width, height, dialog.title),
      std::vector<std::int16_t>(static_cast<std::size_t>(std::max(0, width * height)), kPartFrame)};
  const FocusState focus = InitialFocus(dialog);
  for (std::size_t i = 0; i < dialog.views.size(); ++i) {
    const DialogView& view = dialog.views[i];
    const Canvas canvas = DrawView(palette, view, static_cast<int>(i), focus);
    drawn.canvas.Overlay(canvas, view.bounds.ax, view.bounds.ay);
    for (int y = std::max(0, view.bounds.ay); y < std::min(height, view.bounds.by); ++y) {
      for (int x = std::max(0, view.bounds.ax); x < std::min(width, view.bounds.bx); ++x) {
        drawn.part[static_cast<std::size_t>(y * width + x)] = static_cast<std::int16_t>(i);
      }
    }
  }
  return drawn;
}

}  // namespace

DrawnScreen DrawScreen(const DialogViews& dialog, const Palette& palette) {
  DrawnScreen drawn;
  Screen& screen = drawn.screen;
  for (auto& row : drawn.part) {
    row.fill(kPartBar);
  }
  DrawBar(palette, view_palette::kMenuBar, kMenuBar, screen[0]);
  DrawBar(palette, view_palette::kStatusLine, kStatusLine, screen[kScreenHeight - 1]);

  const Cell background{kDesktopPattern,
                        ColorOf(palette, view_palette::kBackground, Owner::Application, 1)};
  drawn.background = background;
  for (int y = kDesktopTop; y < kDesktopTop + kDesktopHeight; ++y) {
    screen[static_cast<std::size_t>(y)].fill(background);
    drawn.part[static_cast<std::size_t>(y)].fill(kPartDesktop);
  }
  // Desktop coordinates, cut at the desktop's edges.
  auto put = [&](int x, int y, Cell cell, std::int16_t part) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kDesktopHeight) {
      const auto row = static_cast<std::size_t>(kDesktopTop + y);
      screen[row][static_cast<std::size_t>(x)] = cell;
      drawn.part[row][static_cast<std::size_t>(x)] = part;
    }
  };
  const ViewBounds& b = dialog.bounds;
  const Cell shadow{background.code, kShadowAttribute};
  // Right of the dialog from its second line, and below it from its third
  // column, each as far as the shadow reaches.
  for (int y = b.ay + kShadowHeight; y < b.by; ++y) {
    for (int x = b.bx; x < b.bx + kShadowWidth; ++x) {
      put(x, y, shadow, kPartShadow);
    }
  }
  for (int y = b.by; y < b.by + kShadowHeight; ++y) {
    for (int x = b.ax + kShadowWidth; x < b.bx + kShadowWidth; ++x) {
      put(x, y, shadow, kPartShadow);
    }
  }
  const DrawnDialog box = DrawDialog(dialog, palette);
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      put(b.ax + x, b.ay + y, box.canvas.At(x, y),
          box.part[static_cast<std::size_t>(y * b.Width() + x)]);
    }
  }
  return drawn;
}

}  // namespace boxsmith::preview
