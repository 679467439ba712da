// The three outputs of one design, written by the built tool into a
// directory of their own, and the designs the compile checks go through.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boxsmith::testing {

// The name a design gets in the run's directory, whatever its own name: it
// keeps the include directive of the fragment wrapper simple.
inline constexpr const char* kDesignName = "DESIGN.TXT";
inline constexpr const char* kFragmentName = "DESIGN.BXS";

// Copies design into directory as kDesignName and runs the tool there in all
// three modes, with options after the mode. Returns what went wrong, or
// empty when the tool wrote DESIGN.BXS, TESTDIAL.PAS and GENRES.PAS with
// exit status 0 each time.
std::string WriteAllOutputs(const std::filesystem::path& design,
                            const std::filesystem::path& directory,
                            const std::vector<std::string>& options = {});

// Compiles the three outputs that WriteAllOutputs left in directory, the
// fragment through the wrapper. Returns one entry per source that failed,
// with the compiler's messages.
std::vector<std::string> CompileAllOutputs(const std::filesystem::path& directory);

// The design files of a folder, sorted; with recursive, of its subfolders
// too. Designs are the *.txt files other than CMakeLists.txt.
std::vector<std::filesystem::path> DesignFiles(const std::filesystem::path& folder, bool recursive);

// A rectangle as a generated R.Assign line gives it: left, top, right and
// bottom, the right and bottom bounds exclusive.
struct Rectangle {
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;
};

// A view that a generated source inserts into the dialog, read from its
// lines: the type it creates (PInputLine, PButton, PLabel, ...) and its
// rectangle inside the dialog.
struct PlacedView {
  std::string type;
  Rectangle rectangle;
};

// The dialog's frame on the desktop: the R.Assign line that comes before
// the dialog is created. Nothing when the source has no such line.
std::optional<Rectangle> FrameInSource(std::string_view source);

// Every view the source inserts, in the order inserted.
std::vector<PlacedView> ViewsInSource(std::string_view source);

// Whether a view of this type can take the focus (labels and static texts cannot).
bool Selectable(const PlacedView& view);

}  // namespace boxsmith::testing
