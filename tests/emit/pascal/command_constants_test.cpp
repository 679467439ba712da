/*
 * Checks the Pascal const section that numbers the commands of user buttons, and its agreement
 * with the statements that name them. Section turns hand-built records into a model and writes the
 * commands decided for it. The tests compare that text whole, by its length and ends, or name by
 * name against the statements written from the same records.
 */
#include "emit/pascal/command_constants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "emit/pascal/control_statements.h"
#include "emit_lines.h"
#include "model/commands.h"
#include "text/text_ops.h"

namespace boxsmith {
namespace {

using emit_test::ButtonRecord;
using emit_test::ClusterRecord;
using emit_test::ExpectWritten;
using emit_test::InputLineRecord;
using emit_test::ListedLines;
using emit_test::ModelOf;
using emit_test::SplitLines;
using emit_test::Statements;
using emit_test::StaticTextRecord;

// Each button starts at the y where the one before ended, 1 to 3, then 3 to 5, so a list of titles
// of any length gives buttons that do not overlap.
std::vector<ControlRecord> ButtonsTitled(const std::vector<std::string>& titles) {
  std::vector<ControlRecord> records;
  int y = 1;
  for (const std::string& title : titles) {
    records.push_back(ButtonRecord(2, y, 14, y + 2, title));
    y += 2;
  }
  return records;
}

// The section a run writes for these records: commands decided, then written.
std::string Section(const std::vector<ControlRecord>& records) {
  SourceWriter out;
  EmitCommandConstants(out, ModelOf(records).commands);
  return out.Text();
}

TEST(CommandConstants, UserButtonsGetConsecutiveNumbers) {
  // The other kinds carry titles of their own that must not be declared.
  const std::vector<ControlRecord> records = {
      InputLineRecord(10, 1, 30, 2, "Help:", {2, 1, 8, 2}),
      ButtonRecord(2, 3, 11, 5, "Print"),
      ClusterRecord(ControlKind::RadioButtons, 2, 6, 12, 8, {"Portrait", "Landscape"},
                    "Find:", {2, 5, 8, 6}),
      ButtonRecord(13, 3, 19, 5, "Ok"),
      ButtonRecord(21, 3, 30, 5, "Setup"),
      StaticTextRecord(2, 9, 8, 10, "About"),
  };
  // Numbers follow the buttons' order in the table: Print takes 101, Ok takes none, and so Setup
  // is 102, not 103.
  ExpectWritten(Section(records), ListedLines({
                                      {1, 0, "const"},
                                      {2, 3, "   cmNow = 100;"},
                                      {3, 3, "   cmPrint = 101;"},
                                      {4, 3, "   cmSetup = 102;"},
                                  }));
}

TEST(CommandConstants, WithoutUserCommandsTheMenuCommandAlone) {
  ExpectWritten(Section(ButtonsTitled({"Ok", "Cancel"})), {"const", "   cmNow = 100;"});
}

TEST(CommandConstants, FiftyUserButtonsEndAt150) {
  std::vector<std::string> titles;
  for (int i = 1; i <= 50; ++i) {
    titles.push_back("Button" + std::to_string(i));
  }
  const std::vector<std::string> lines = SplitLines(Section(ButtonsTitled(titles)));
  // Asserted first, because the checks below index into the vector: const, the cmNow line and 50
  // declarations make 52.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[2], "   cmButton1 = 101;");
  EXPECT_EQ(lines.back(), "   cmButton50 = 150;");
}

// Every command a button statement names is declared exactly once, or is
// one the library or the section's cmNow line already provides.
TEST(CommandConstants, EveryButtonCommandIsDeclaredOnce) {
  // Titles chosen to collide: equal but for case, a blank against a hyphen, added punctuation, or
  // no letter at all.
  const std::vector<ControlRecord> table =
      ButtonsTitled({"Print", "PRINT", "Ok", "ok", "O.K.", "Cancel", "CANCEL", "Now", "Save As",
                     "Save-As", "", "{", "Don't save", "Help", "help!"});
  // A multiset keeps a repeated name as a count of 2, where a set would hide it. Names go in as
  // upper case because Pascal identifiers ignore case.
  std::multiset<std::string> declared = {"CMOK", "CMCANCEL"};
  for (const std::string& line : SplitLines(Section(table))) {
    if (line != "const") {
      declared.insert(UpperCase(line.substr(3, line.find(" = ") - 3)));
    }
  }
  for (const std::string& name : declared) {
    EXPECT_EQ(declared.count(name), 1u) << name;
  }

  for (const std::string& line : SplitLines(Statements(table))) {
    if (line.find("PButton") == std::string::npos) {
      continue;
    }
    // The command is the text between the last two commas; counting from the end keeps a comma in
    // an earlier argument from shifting it.
    const std::size_t end = line.rfind(',');
    const std::size_t start = line.rfind(',', end - 1) + 1;
    const std::string command = line.substr(start, end - start);
    EXPECT_EQ(command.substr(0, 2), "cm") << line;
    EXPECT_EQ(declared.count(UpperCase(command)), 1u) << line;
  }
}

}  // namespace
}  // namespace boxsmith
