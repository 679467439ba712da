// The data check of a generated fragment: the dialog is built as the
// fragment builds it but not shown, the size of the data record is set
// against the size the dialog transfers, and a record with a distinct value
// in every field goes through SetData and GetData into a second record that
// must come back equal byte for byte, with nothing written past its end.
//
// The check is written from the fragment's own text: its record declaration
// and its statements up to the point where the dialog would be shown, so
// that what is checked is exactly what the user's program runs.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace boxsmith::testing {

// The types the check procedures use, declared once before them.
extern const std::string_view kDataCheckTypes;

struct DataCheckSource {
  std::string text;     // empty when the fragment could not be read
  std::string problem;  // what was missing in the fragment, if anything
};

// The fragment's ShowDialogBox turned into the procedure name, which
// declares the fragment's user commands itself and prints one line:
//   data <label> <SizeOf(DataRecord)> <Dialog^.DataSize> <first differing byte>
// The byte is -1 when all came back, -2 when the sizes differ (then the
// transfer is not tried: GetData would write past the record), -3 when all
// came back but GetData wrote past the record.
DataCheckSource DataCheckProcedure(std::string_view fragment, std::string_view name, int label);

// A whole program that runs the check of one fragment, with label 1.
DataCheckSource DataCheckProgram(std::string_view fragment);

struct DataCheckResult {
  long recordSize = 0;
  long dataSize = 0;
  long firstDifference = 0;
};

// The results a check program printed, by label.
std::map<int, DataCheckResult> DataCheckResults(std::string_view output);

// Empty when the sizes agree and every byte came back; otherwise what went
// wrong, with both sizes.
std::string DataCheckProblem(const DataCheckResult& result);

}  // namespace boxsmith::testing
