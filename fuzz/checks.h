// The properties every design's outputs keep, whatever the bytes of the
// design: each check aborts with a message saying which one broke, and on
// which line of the output, when an output lacks it.
#pragma once

#include <string_view>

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
// (unit set): lines in CR LF, balanced quoted texts, rectangles of four
// numbers within 0..255, each constant declared once and every button's
// command declared, and a data record whose fields agree with the
// data-bearing views and, in a procedure, with their initialisations.
void CheckPascal(RunMode mode, bool unit, const Design& design, std::string_view text);

// A C++ output: printable ASCII and LF alone, each string literal closed on
// its line, no trigraph, each constant declared once.
void CheckCpp(std::string_view text);

// What --check and --explain show for the design of these bytes: every
// place inside the file, no warning twice, and the explanation ending with
// the diagnostics as --check shows them.
void CheckDiagnostics(std::string_view bytes, const DialogModel& model);

// The preview, plain and in colour: 25 lines that show the same
// characters, plain ones of at most 80 cells without a trailing blank,
// coloured ones of exactly 80 between resets, with colour changes only.
void CheckPreview(const DialogModel& model);

}  // namespace boxsmith::fuzz
