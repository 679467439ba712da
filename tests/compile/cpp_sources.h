// The C++ outputs of one design and the programs the tests build around
// them: a check of the header's data struct against the dialog, run by the
// real compiler and library.
#pragma once

#include <filesystem>
#include <string>
#include <vector>
#include <string_view>

#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith::testing {

// The header, testdial.cpp and genres.cpp of design, written by the built
// tool with --lang=cpp into directory; the design keeps its own name there,
// so the header is named after it. Returns what went wrong, or empty.
std::string WriteCppOutputs(const std::filesystem::path& design,
                            const std::filesystem::path& directory,
                            const std::vector<std::string>& options = {});

// The header file the tool writes for a design: login.txt gives login.hpp.
std::filesystem::path HeaderOf(const std::filesystem::path& design);

// The model of a design's bytes, as a run with these options decides it.
DialogModel ModelOf(const std::string& bytes, const ModelOptions& options);

// A C++ output of a model, written in memory as the tool writes it.
std::string CppOutput(RunMode mode, const DialogModel& model);

// A function "int check<Dialog>()" for a source that includes the model's
// header: it builds the dialog, compares sizeof its data struct with the
// dialog's dataSize(), passes distinct values through setData and getData,
// prints what differs and returns the number of failures.
std::string HeaderCheckFunction(const DialogModel& model);

}  // namespace boxsmith::testing
