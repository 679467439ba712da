// Random designs for the compile sweep: the same seed always gives the same
// bytes, so a failing design can be replayed from its seed alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace boxsmith::testing {

// A design of 0 to 25 lines of 0 to 80 characters, leaning toward what makes
// controls and texts: markers, blanks, capitals, colons and apostrophes, with
// some tabs, other control characters (never CR, LF or Ctrl-Z inside a line)
// and bytes of 128 and up. Lines end in LF, CR LF or CR.
std::string RandomDesign(std::uint32_t seed);

// A design for --extended: list boxes (some of several columns), memos,
// input lines with text and history buttons, clusters with marks and
// buttons, placed at random on 3 to 22 lines without overlapping; now and
// then a box is drawn broken or a history button covered. Lines end in LF.
std::string RandomExtendedDesign(std::uint32_t seed);

// A legend that --extended reads from the design without an error, after
// a "%%" line appended to it: for its controls, by their field names or
// titles, a validator (range, filter, picture or lookup, now and then
// on-leave), a hint with quotes, apostrophes and backslashes to escape, a
// button's command (some numbered), at most one default, now and then a
// Tab order of some of them and a help base. A design of more than 25
// lines, or with no control to name, gets a legend of comments only.
std::string RandomLegend(const std::string& design, std::uint32_t seed);

// The design and its random legend.
std::string WithRandomLegend(const std::string& design, std::uint32_t seed);

// The number in the environment variable name, or fallback when it is unset
// or empty: how the sweeps are told their seed and size.
std::uint32_t EnvironmentNumber(const char* name, std::uint32_t fallback);

// "design seed N" and the environment that replays that one design.
std::string SweptDesign(std::uint32_t seed);

// The bytes as a C string literal, for replaying a design by hand.
std::string EscapedBytes(const std::string& bytes);

// What one batch of a sweep reports: its directory (made for it and removed
// after), the seed of its first design, how many designs, and its number.
using SweepBatchRun = std::function<std::vector<std::string>(
    const std::filesystem::path& directory, std::uint32_t first, int size, std::size_t batch)>;

// Runs count designs from seed in batches of perBatch, two batches at a time
// (the machines this runs on have two cores), and gathers their reports.
std::vector<std::string> SweepInBatches(std::uint32_t seed, std::uint32_t count,
                                        std::uint32_t perBatch,
                                        const std::filesystem::path& directory,
                                        const SweepBatchRun& run);

}  // namespace boxsmith::testing
