// One run of the tool, from the command line's parameters to the exit status.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "run/platform.h"

namespace boxsmith {

constexpr int kExitOk = 0;
constexpr int kExitCannotOpen = 1;
constexpr int kExitFindings = 1;  // --check found something to report
constexpr int kExitUsage = 2;
constexpr int kReadError = 100;
constexpr int kWriteError = 101;

// parameters excludes the program's own name. Returns the exit status.
int Run(std::span<const std::string> parameters, Platform& platform);

// What a run tells --watch, which sums up each run in a line.
struct RunReport {
  // Asked by the watch: a preview for the console is handed back in
  // preview, not written, so that the watch can draw it with its status.
  bool holdPreview = false;
  bool designRead = false;
  std::size_t warnings = 0;  // those reported, --warn's choice made
  std::string output;        // where the output went, when the run writes one
  std::vector<std::string> preview;
};
// The same, reporting every warning on standard error as --warnings does,
// and filling report in.
int Run(std::span<const std::string> parameters, Platform& platform, RunReport& report);

// A name's directory, to its last "/", "\\" or ":" ("d/" for d/login.txt,
// "" for none), and what follows it ("login.txt").
std::string DirectoryOf(const std::string& name);
std::string BaseName(const std::string& name);

// A usage error: the error and the usage line on standard error; kExitUsage.
int UsageError(Platform& platform, const std::string& error);

// A run that stops: "boxsmith: error: " and the message on standard error,
// after what the console holds; returns status.
int FailedRun(Platform& platform, const std::string& message, int status);

// Do two names lead to one file by this system's rule of names?
bool SameName(Platform& platform, std::string first, std::string second);

// The file in the directory --output-dir names, with the separator the
// directory's name uses ("/" when it has none) unless it ends in one.
std::string InDirectory(const std::string& directory, const std::string& file);

// Whether the file under a name BOXSMITH chose may be written over: there
// is none, it is empty (it holds nothing to lose), or it opens with the
// comment that says BOXSMITH wrote it.
bool MayWriteOver(Platform& platform, const std::string& file);

// Why such a file is left as it is, and what the user may do.
std::string NotWrittenByUs(const std::string& file);

// "Runtime error NNN at LOCATION."
std::string RuntimeErrorLine(int error, std::string_view location);

}  // namespace boxsmith
