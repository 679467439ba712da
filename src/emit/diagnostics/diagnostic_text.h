// Diagnostics as compilers print them and editors read them:
// "design.txt:3:12: warning: MESSAGE [-Wname]", the design line as it is,
// and a caret under the column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/diagnostics.h"
#include "emit/diagnostics/warning_table.h"
#include "emit/source_writer.h"

namespace boxsmith {

// Writes the lines of one diagnostic. fileName is the design's name as
// given; sourceLines are the design file's lines as they are. A diagnostic
// about the command line has no place: it is one line after the tool's name.
void WriteDiagnostic(SourceWriter& out, const Diagnostic& diagnostic, std::string_view fileName,
                     const std::vector<std::string>& sourceLines);

// Writes the lines of one error: "design.txt:3:12: error: MESSAGE", the
// line and the caret.
void WriteError(SourceWriter& out, const DesignError& error, std::string_view fileName,
                const std::vector<std::string>& sourceLines);

// The same lines, one string each.
std::vector<std::string> DiagnosticLines(const Diagnostic& diagnostic, std::string_view fileName,
                                         const std::vector<std::string>& sourceLines);

}  // namespace boxsmith
