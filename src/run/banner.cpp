/*
 * Holds the usage banner as a fixed table of text lines, with the version line put together at
 * program start, and hands out a view of that table without copying it.
 */
#include "run/banner.h"

#include <array>
#include <string>

#include "run/version.h"

namespace boxsmith {

namespace {

// Must stay a named object defined above kBannerLines: the table keeps only a view of its
// characters, and objects in one source file are initialized from top to bottom.
const std::string kVersionLine = "                  Version " + std::string(kVersion);

// The size is written out: an extra line fails to compile, but a missing one leaves an empty view
// at the end.
const std::array<std::string_view, 22> kBannerLines = {
    "-----------------------------------------------------------------------",
    "                 BOXSMITH",
    kVersionLine,
    "",
    "Written and maintained by the BOXSMITH project.",
    "Free to use, copy and change.",
    "Report problems, with the design file that shows them,",
    "through the project's issue tracker.",
    "",
    "Takes a text file with a design of a dialog box and generates the",
    "appropriate TurboVision code to generate that box.",
    "",
    "If you find this useful, send me a postcard, a letter, or your favorite",
    "utility program.  Appreciation, not money required!",
    "",
    "USAGE:  BOXSMITH filename.ext  - generates a new file, filename.BXS",
    "  -- NOTE: if you append the command line option -P ",
    "           BOXSMITH will instead create a file TESTDIAL.PAS, which will",
    "           compile into a complete Turbo Vision application which does",
    "           nothing except display your finished dialog box",
    "",
    "-------------------------------------------------------------------------",
};

}  // namespace

std::span<const std::string_view> BannerLines() { return kBannerLines; }

}  // namespace boxsmith
