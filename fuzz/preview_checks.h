// The properties of every preview, whatever the bytes of the design: each
// form alone, and the forms against each other.
#pragma once

#include <string>
#include <vector>

namespace boxsmith::fuzz {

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
