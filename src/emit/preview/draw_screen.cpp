/*
 * Builds the opening picture of the test program's screen in layers: the two bars, the desktop,
 * the dialog's shadow, then the dialog's frame and its views. DrawScreen runs the sequence, and
 * nested canvases carry each layer's own coordinates down to the cells of one shared screen.
 * Beside it a part map is marked after each layer, so a cell covered twice belongs to whatever was
 * drawn last. The focus is settled once, before drawing, because the status line's hint and the
 * look of labels, controls and buttons all depend on it.
 */
#include "emit/preview/draw_screen.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "emit/preview/canvas.h"
#include "emit/preview/draw_views.h"

namespace boxsmith::preview {

namespace {

// The application's status line; the test program's menu bar is the
// library's.
constexpr std::string_view kStatusLine = " ~Alt-X~ Exit ";

// The whole width is filled first, so the cells past the end of the text have the bar's normal
// colour too. Entries 1 and 3 of own give the plain and the marked colour: with kColorPalette,
// kMenuBar's 2 and 4 lead to 0x70 and 0x74.
void DrawBar(const Palette& palette, std::span<const std::uint8_t> own, std::string_view text,
             Canvas& bar) {
  const ColorPair colors = ColorPairOf(palette, own, Owner::Application, 1, 3);
  bar.Fill(0, 0, ' ', colors.normal, bar.width());
  bar.PutMarked(0, 0, text, colors);
}

// The status line, and after its keys the hint of the control with the
// focus.
void DrawStatusLine(const Palette& palette, const LibraryStyle& style, std::string_view hint,
                    Canvas& line) {
  DrawBar(palette, view_palette::kStatusLine, kStatusLine, line);
  // The text is 14 bytes with two ~ marks that take no cell, so the keys fill columns 0 to 11 and
  // the hint's bar goes in column 12. A change to the number of marks in kStatusLine must change
  // this 2 as well.
  const int at = static_cast<int>(kStatusLine.size()) - 2;  // the keys without their marks
  DrawHint(line, palette, style, at, hint);
}

// Marks the cells that canvas shows as belonging to part.
void MarkPart(PartMap& parts, const Canvas& canvas, std::int16_t part) {
  // The rectangle is in screen coordinates and half-open, as it indexes the part map directly.
  const Rect shown = canvas.Shown();
  for (int y = shown.ay; y < shown.by; ++y) {
    auto& row = parts[static_cast<std::size_t>(y)];
    std::fill(row.begin() + shown.ax, row.begin() + shown.bx, part);
  }
}

// What the dialog starts with: the first view that can take the focus has
// it, and a button with the focus is the default one while it has it.
struct FocusState {
  // Index into the dialog's views; stays -1 when none of them can take the focus.
  int focused = -1;
  bool defaultTaken = false;
};

FocusState InitialFocus(const DialogViews& dialog) {
  FocusState state;
  for (std::size_t i = 0; i < dialog.views.size(); ++i) {
    const DialogView& view = dialog.views[i];
    if (view.selectable) {
      state.focused = static_cast<int>(i);
      // True only if the focused button is not itself the default one. With Cancel first and OK
      // the default, Cancel is drawn selected and OK loses its default look.
      state.defaultTaken = view.kind == ViewKind::Button && !view.isDefault;
      break;
    }
  }
  return state;
}

void DrawView(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
              const DialogView& view, int index, const FocusState& focus) {
  const bool focused = index == focus.focused;
  switch (view.kind) {
    case ViewKind::StaticText:
      DrawStaticText(canvas, palette, style, view.text);
      return;
    case ViewKind::Label:
      // The link >= 0 test matters when nothing has the focus: focused is then -1, and a label
      // whose link is -1 would otherwise match it and light up.
      DrawLabel(canvas, palette, style, view.text, view.link >= 0 && view.link == focus.focused);
      return;
    case ViewKind::InputLine:
      DrawInputLine(canvas, palette, style, view.text, focused);
      return;
    case ViewKind::RadioButtons:
      DrawCluster(canvas, palette, style, ClusterKind::RadioButtons, view.items, view.value,
                  focused);
      return;
    case ViewKind::CheckBoxes:
      DrawCluster(canvas, palette, style, ClusterKind::CheckBoxes, view.items, view.value, focused);
      return;
    case ViewKind::ListBox:
      DrawListBox(canvas, palette, style, view.items, view.columns, focused);
      return;
    case ViewKind::Memo:
      DrawMemo(canvas, palette, style, view.items);
      return;
    case ViewKind::ScrollBar:
      DrawScrollBar(canvas, palette, view.barMax);
      return;
    case ViewKind::History:
      DrawHistory(canvas, palette, style);
      return;
    case ViewKind::Button: {
      // Focus is tested first, so a default button that has the focus is drawn as selected, not as
      // default.
      const ButtonLook look = focused                                 ? ButtonLook::Selected
                              : view.isDefault && !focus.defaultTaken ? ButtonLook::Default
                                                                      : ButtonLook::Normal;
      DrawButton(canvas, palette, style, view.text, look);
      return;
    }
  }
}

// The dialog in its frame, each view drawn over the ones inserted before it.
void DrawDialog(Canvas& desktop, PartMap& parts, const DialogViews& dialog,
                const Palette& palette, const LibraryStyle& style, const FocusState& focus) {
  const Rect& b = dialog.bounds;
  // The dialog's bounds count from the desktop's top left corner, and the views' bounds below
  // count from the dialog's.
  Canvas box = desktop.Window(b.ax, b.ay, b.Width(), b.Height());
  DrawFrame(box, palette, style, dialog.title);
  MarkPart(parts, box, kPartFrame);
  for (std::size_t i = 0; i < dialog.views.size(); ++i) {
    const DialogView& view = dialog.views[i];
    Canvas canvas = box.Window(view.bounds.ax, view.bounds.ay, view.bounds.Width(),
                               view.bounds.Height());
    DrawView(canvas, palette, style, view, static_cast<int>(i), focus);
    // Marked after the frame and in the views' order, so where two views overlap the map names the
    // later one, just as the picture shows it.
    MarkPart(parts, canvas, static_cast<std::int16_t>(i));
  }
}

}  // namespace

void DrawHint(Canvas& line, const Palette& palette, const LibraryStyle& style, int at,
              std::string_view hint) {
  if (hint.empty() || (style.barEntriesFit && at >= line.width() - 2)) {
    return;
  }
  constexpr unsigned char kBar = 0xb3;  // │
  const std::uint8_t normal = ColorOf(palette, view_palette::kStatusLine, Owner::Application, 1);
  line.Fill(at, 0, kBar, normal, 1);
  // Column at + 1 is not written here; it keeps the blank the line was filled with, so the bar
  // must be drawn before the hint.
  line.Put(at + 2, 0, hint, normal);
}

Cell DesktopCell(const Palette& palette) {
  // Entry 1 of kBackground is application entry 1, which is 0x71 in kColorPalette.
  return {kDesktopPattern, ColorOf(palette, view_palette::kBackground, Owner::Application, 1)};
}

void DrawDesktop(Canvas& desktop, const Cell& background) {
  for (int y = 0; y < desktop.height(); ++y) {
    desktop.Fill(0, y, background.code, background.attr, desktop.width());
  }
}

DrawnScreen DrawScreen(const DialogViews& dialog, const Palette& palette,
                       const LibraryStyle& style) {
  DrawnScreen drawn;
  // Every cell starts as a bar. The desktop then claims all rows but the first and the last, which
  // leaves just the bars' own rows with this mark.
  for (auto& row : drawn.part) {
    row.fill(kPartBar);
  }
  Canvas screen(drawn.screen, style.coding);
  Canvas menuBar = screen.Window(0, 0, kScreenWidth, 1);
  DrawBar(palette, view_palette::kMenuBar, style.menuBar, menuBar);
  const FocusState focus = InitialFocus(dialog);
  Canvas statusLine = screen.Window(0, kScreenHeight - 1, kScreenWidth, 1);
  DrawStatusLine(palette, style,
                 focus.focused >= 0 ? std::string_view(dialog.views[static_cast<std::size_t>(
                                                           focus.focused)]
                                                           .hint)
                                    : std::string_view(),
                 statusLine);

  const Cell background = DesktopCell(palette);
  drawn.background = background;
  Canvas desktop = screen.Window(0, kDesktopTop, kScreenWidth, kDesktopHeight);
  DrawDesktop(desktop, background);
  MarkPart(drawn.part, desktop, kPartDesktop);
  // Right of the dialog from its second line, and below it from its third
  // column, each as far as the shadow reaches.
  const Rect& b = dialog.bounds;
  // For a dialog from column 10 to 40 and row 5 to 15, ends excluded, the first strip covers
  // columns 40 and 41 of rows 6 to 14, the second columns 12 to 41 of row 15, the corner included.
  Canvas shadows[] = {
      desktop.Window(b.bx, b.ay + kShadowHeight, kShadowWidth, b.Height() - kShadowHeight),
      desktop.Window(b.ax + kShadowWidth, b.by, b.Width(), kShadowHeight)};
  for (Canvas& shadow : shadows) {
    for (int y = 0; y < shadow.height(); ++y) {
      // The shadow changes only the colour: the code is the desktop's pattern again, which is
      // right because nothing but the desktop lies under it yet.
      shadow.Fill(0, y, background.code, kShadowAttribute, shadow.width());
    }
    MarkPart(drawn.part, shadow, kPartShadow);
  }
  DrawDialog(desktop, drawn.part, dialog, palette, style, focus);
  return drawn;
}

}  // namespace boxsmith::preview
