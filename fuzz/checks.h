// The properties every design's outputs keep, whatever the bytes of the
// design: each check aborts with a message saying which one broke, and on
// which line of the output, when an output lacks it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith::fuzz {

// Aborts, saying what broke and the output line it broke in.
[[noreturn]] void Broken(std::string_view what, std::string_view line);

// Broken unless holds.
inline void Check(bool holds, std::string_view what, std::string_view line = {}) {
  if (!holds) [[unlikely]] {
    Broken(what, line);
  }
}

// What was read and recognised: at most 25 lines, no more records than
// cells, every rectangle within 0..255.
void CheckModel(const Design& design);

// A Pascal procedure, test program or resource builder (mode), or the unit
// (unit set), of the model: lines in CR LF, balanced quoted texts,
// rectangles of four numbers within 0..255, each constant declared once and
// every button's command declared, and a data record whose fields agree
// with the data-bearing views (list boxes and memos too, with --extended)
// and with their initialisations (in a unit, with --extended only).
void CheckPascal(RunMode mode, bool unit, const DialogModel& model, std::string_view text);

// What a writer handed its sink, block by block, for the output text:
// the blocks joined are the text, each ends a line (lineEnd), and each is
// of at most limit bytes unless it is a single line.
void CheckBlocks(std::span<const std::string> blocks, std::size_t limit, std::string_view lineEnd,
                 std::string_view text);

// A C++ output: printable ASCII and LF alone, each string literal closed on
// its line, no trigraph, each constant declared once.
void CheckCpp(std::string_view text);

// The warnings of the design of these bytes: every place inside the file,
// no warning twice.
void CheckDiagnostics(std::string_view bytes, const DialogModel& model);

// What --check shows, text, for the design file fileName: each warning
// in turn, its place and name on its first line, then the design's line
// with a caret under the column.
void CheckWarnings(const DialogModel& model, std::string_view fileName, std::string_view text);

// What --explain shows: LF-ended lines, among them the count of warnings;
// given what --check shows, it ends with the count and that.
void CheckExplanation(const DialogModel& model, std::string_view explanation,
                      std::optional<std::string_view> warnings);

// A form of the preview: text, text with colours, an SVG picture.
enum class PreviewForm { Plain, Colored, Picture };

// One form of the preview alone, of the whole screen or cropped: the
// whole screen 25 rows of 80 cells, cropped at most 23 rows and 80 columns,
// plain lines without a trailing blank, coloured ones of one width between
// resets with colour changes only, no control characters, and the picture
// well-formed SVG, its texts escaped, a box and a character for each cell.
void CheckPreviewForm(PreviewForm form, bool crop, const std::vector<std::string>& lines);

// The preview in each of its forms, as --preview writes them.
struct PreviewForms {
  std::vector<std::string> plain;
  std::vector<std::string> colored;
  std::vector<std::string> picture;  // SVG
};

// Every form of the preview of the whole screen and cropped to the
// dialog: each as CheckPreviewForm has it; plain and coloured show the
// same characters, the picture the coloured cells, characters and colours,
// and the cropped cells are a rectangle of the whole screen's.
void CheckPreview(const PreviewForms& whole, const PreviewForms& cropped);

}  // namespace boxsmith::fuzz
