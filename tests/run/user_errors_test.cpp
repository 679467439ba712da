// What a user meets when something goes wrong, run as a user runs the tool:
// the message where they look, with the reason, and no file of theirs lost.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../faults/child_run.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::ChildResult;
using testing::ReadFile;
using testing::RunChild;
using testing::TempDir;
using testing::WriteFile;

const std::string kLogin =
    " Name:     <          >\n Password: <          >\n   { Ok }  { Cancel }\n";
const std::string kUsersProgram = "program Login;\nbegin\n  WriteLn('mine');\nend.\n";

// The result keeps standard output and standard error apart, so a test can tell on which of the
// two a message came out.
ChildResult Tool(const TempDir& dir, const std::vector<std::string>& args) {
  return RunChild({dir.path(), args});
}

// The names in the directory, to see that nothing was left behind.
std::vector<std::string> Names(const fs::path& directory) {
  std::vector<std::string> names;
  // Directories and names with a leading dot are listed too, so a hidden temporary file left by
  // the tool would make a comparison fail.
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator promises no order; sorting lets the tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(UserErrors, AFailureIsToldOnStandardErrorWithTheSystemsReason) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // A missing design, an output in a missing directory and a directory given as the design each
  // end with status 1. The design is named as it was typed, not by its full path, and the reason
  // after it is the system's own text for the error.
  const Case cases[] = {
      {{"nosuch.txt", "--preview", "--format=svg"},
       1,
       "boxsmith: error: nosuch.txt: No such file or directory\n"},
      {{"nosuch.txt", "--explain"}, 1, "boxsmith: error: nosuch.txt: No such file or directory\n"},
      {{"login.txt", "--output=nodir/x.pas"},
       1,
       "boxsmith: error: cannot write nodir/x.pas: No such file or directory\n"},
      {{"adir", "--check"}, 1, "boxsmith: error: adir: Is a directory\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir.path() / "login.txt", kLogin);
    fs::create_directory(dir.path() / "adir");
    const ChildResult result = Tool(dir, c.args);
    EXPECT_EQ(result.status, c.status) << c.args[0];
    // Standard output stays empty even where a picture or an explanation was asked for, so that a
    // program reading it never takes the message for content.
    EXPECT_EQ(result.out, "") << c.args[0];
    EXPECT_EQ(result.err, c.err);
    // The list also shows that the missing nodir was not created to make room for the output.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"adir", "login.txt"}));
  }
}

TEST(UserErrors, ModesThatExcludeEachOtherAreAUsageError) {
  // std::pair turns the literals into const char*, so all three pairs have one type although the
  // texts differ in length; the braced list needs that.
  for (const auto& [a, b] : {std::pair{"--preview", "--explain"}, std::pair{"--check", "--explain"},
                             std::pair{"--preview", "--check"}}) {
    TempDir dir;
    WriteFile(dir.path() / "login.txt", kLogin);
    const ChildResult result = Tool(dir, {"login.txt", a, b});
    // A usage error gives 2, which sets it apart from the 1 of a run that failed on its files or
    // its design.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("exclude each other"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(a), std::string::npos);
    EXPECT_NE(result.err.find(b), std::string::npos);
  }
}

// The unit's and the C++ sources' own names are written over only where
// BOXSMITH wrote the file before.
TEST(UserErrors, AFileOfTheUsersUnderAChosenNameIsLeftAsItIs) {
  struct Case {
    std::vector<std::string> args;
    std::string output;
  };
  // The first two names come from the design's, login. The other two are fixed, whatever the
  // design is called, so they can meet a user's file just as easily.
  const Case cases[] = {
      {{"login.txt", "--unit"}, "login.pas"},
      {{"login.txt", "--lang=cpp"}, "login.hpp"},
      {{"login.txt", "--lang=cpp", "-P"}, "testdial.cpp"},
      {{"login.txt", "--lang=cpp", "-R"}, "genres.cpp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    TempDir dir;
    WriteFile(dir.path() / "login.txt", kLogin);
    WriteFile(dir.path() / c.output, kUsersProgram);
    const ChildResult refused = Tool(dir, c.args);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find(c.output + " is not a file that boxsmith wrote"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("--output=FILE"), std::string::npos);
    EXPECT_EQ(ReadFile(dir.path() / c.output), kUsersProgram);

    // Once the user's file is gone, the tool writes its own, and writes it
    // again on the next run; an empty file holds nothing to lose.
    fs::remove(dir.path() / c.output);
    // Must succeed before the test goes on, because the text it leaves is the measure for the two
    // runs that follow.
    ASSERT_EQ(Tool(dir, c.args).status, 0);
    const std::string written = ReadFile(dir.path() / c.output);
    EXPECT_EQ(Tool(dir, c.args).status, 0);
    EXPECT_EQ(ReadFile(dir.path() / c.output), written);
    WriteFile(dir.path() / c.output, "");
    EXPECT_EQ(Tool(dir, c.args).status, 0);
    EXPECT_EQ(ReadFile(dir.path() / c.output), written);
  }
  // --output is the user's own choice, and is written.
  TempDir dir;
  WriteFile(dir.path() / "login.txt", kLogin);
  WriteFile(dir.path() / "login.pas", kUsersProgram);
  // This is the very name that --unit would choose by itself and that was refused above with the
  // same content; only naming it in --output makes the difference.
  EXPECT_EQ(Tool(dir, {"login.txt", "--unit", "--output=login.pas"}).status, 0);
  EXPECT_NE(ReadFile(dir.path() / "login.pas"), kUsersProgram);
}

TEST(UserErrors, OutputTakesTheOldFilesPlaceOnlyWhenTheRunSucceeded) {
  TempDir dir;
  WriteFile(dir.path() / "login.txt", kLogin);
  WriteFile(dir.path() / "out.pas", "old");
  ::chmod((dir.path() / "out.pas").c_str(), 0640);
  ASSERT_EQ(Tool(dir, {"login.txt", "--output=out.pas"}).status, 0);
  const std::string written = ReadFile(dir.path() / "out.pas");
  EXPECT_NE(written.find("ShowDialogBox"), std::string::npos);
  // The word struct is needed, as stat is also the name of the function called below.
  struct stat info {};
  ASSERT_EQ(::stat((dir.path() / "out.pas").c_str(), &info), 0);
  // The mask drops the file type bits. 0640 is the old file's mode, and it differs from the 0644
  // that a new file gets under the common umask of 022, so a replacement that did not take over
  // the mode would show.
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  // A design that cannot be written leaves the old output whole, and no
  // file beside it.
  WriteFile(dir.path() / "out.pas", "old");
  // The design opens and its lines can be read; it is the options of the next run that leave the
  // third history without an id. The failure therefore comes later than one for a missing file.
  WriteFile(dir.path() / "bad.txt", " A: <   >v\n B: <   >v\n C: <   >v\n");
  const ChildResult failed =
      Tool(dir, {"bad.txt", "--extended", "--history-base=254", "--output=out.pas"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(ReadFile(dir.path() / "out.pas"), "old");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"bad.txt", "login.txt", "out.pas"}));

  // Through a link, the file it leads to is replaced and the link stays.
  fs::create_symlink("out.pas", dir.path() / "link.pas");
  // The link's target is relative and so is resolved from the link's own directory. Renaming a
  // finished file over link.pas itself would replace the link and leave out.pas as it was.
  ASSERT_EQ(Tool(dir, {"login.txt", "--output=link.pas"}).status, 0);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.pas"));
  // The file held "old" until this run. Equality with the earlier text also shows that the output
  // does not depend on the name it was given.
  EXPECT_EQ(ReadFile(dir.path() / "out.pas"), written);
}

// Three input lines with histories from id 254: the third would need 256.
TEST(UserErrors, AHistoryPastId255FailsTheRunAtItsLineAndWritesNothing) {
  const std::string design = " A: <   >v\n B: <   >v\n C: <   >v\n   { Ok }\n";
  // The empty entry is the default mode, which writes the .BXS fragment. Its type is spelled out
  // so that the entries after it can be plain braces. The modes that only check or show are listed
  // too, as they must not pass a design that cannot be written.
  for (const std::vector<std::string>& mode : {std::vector<std::string>{},
                                               {"-P"},
                                               {"--unit"},
                                               {"--lang=cpp"},
                                               {"--check"},
                                               {"--preview"},
                                               {"--explain"}}) {
    TempDir dir;
    WriteFile(dir.path() / "d.txt", design);
    std::vector<std::string> args = {"d.txt", "--extended", "--history-base=254"};
    args.insert(args.end(), mode.begin(), mode.end());
    const ChildResult result = Tool(dir, args);
    // The fixed options come before the mode, so back() has an element even for the empty mode,
    // where it is --history-base=254.
    SCOPED_TRACE(args.back());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // The place is that of the v after the third field: in " C: <   >v" the < stands in column 5,
    // the > in column 9 and the v in column 10.
    EXPECT_NE(result.err.find("d.txt:3:10: error: this history list gets no id"), std::string::npos)
        << result.err;
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"d.txt"});
  }
  // In a build, the error names the design by its absolute path, as the
  // warnings do.
  {
    TempDir dir;
    WriteFile(dir.path() / "d.txt", design);
    const ChildResult result =
        Tool(dir, {"d.txt", "--extended", "--history-base=254", "--diagnostics-absolute-paths"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(fs::canonical(dir.path()).string() + "/d.txt:3:10: error: "),
              std::string::npos)
        << result.err;
  }
  // At 253 all three fit.
  TempDir dir;
  WriteFile(dir.path() / "d.txt", design);
  EXPECT_EQ(Tool(dir, {"d.txt", "--extended", "--history-base=253"}).status, 0);
  // The three lists take 253, 254 and 255, so the highest id allowed must turn up in the fragment.
  EXPECT_NE(ReadFile(dir.path() / "d.BXS").find("255"), std::string::npos);
}

// A legend's fault, as read or as decided, fails the run in every mode at
// its line and column, and nothing is written; without --extended the same
// file is a drawing and gives a dialog.
TEST(UserErrors, ALegendsFaultFailsTheRunAtItsPlaceAndWritesNothing) {
  // The line is wrong by itself, so reading it is enough to find the fault. Column 12 is that of
  // the 9: "Age:" and a blank take five columns, "range" and a blank six more.
  const std::string read = " Age: <    >\n   { Ok }\n%%\nAge: range 9 1\n";
  const std::string decided = " Age: <    >\n   { Ok }\n%%\n# a comment\nAeg: range 1 9\n";
  for (const std::vector<std::string>& mode : {std::vector<std::string>{},
                                               {"-P"},
                                               {"-R"},
                                               {"--unit"},
                                               {"--lang=cpp"},
                                               {"--lang=cpp", "-R"},
                                               {"--check"},
                                               {"--warnings"},
                                               {"--preview"},
                                               {"--explain"}}) {
    for (const auto& [design, error] :
         {std::pair{read,
                    "d.txt:4:12: error: the range's least value 9 is more than its most value 1\n"
                    "Age: range 9 1\n           ^\n"},
          std::pair{decided,
                    "d.txt:5:1: error: no control is called 'Aeg'; did you mean 'Age'?\n"
                    "Aeg: range 1 9\n^\n"}}) {
      TempDir dir;
      WriteFile(dir.path() / "d.txt", design);
      std::vector<std::string> args = {"d.txt", "--extended"};
      args.insert(args.end(), mode.begin(), mode.end());
      const ChildResult result = Tool(dir, args);
      SCOPED_TRACE(args.back() + " " + error);
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.out, "");
      // Other messages may come before the error, but nothing after it: the error, the line at
      // fault and the caret under its column have to be the last text.
      EXPECT_TRUE(result.err.ends_with(error)) << result.err;
      EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"d.txt"});
    }
  }
  TempDir dir;
  WriteFile(dir.path() / "d.txt", read);
  EXPECT_EQ(Tool(dir, {"d.txt"}).status, 0);
  EXPECT_NE(ReadFile(dir.path() / "d.BXS").find("ShowDialogBox"), std::string::npos);
}

TEST(UserErrors, AByteOrderMarkChangesNothingOfWhatIsWritten) {
  // The mark is three bytes long. If it were taken as part of the drawing, the first row would be
  // shifted against the others, and the output or the places in messages would change.
  const std::string mark = "\xEF\xBB\xBF";
  // With --output=- the generated text goes to standard output, so comparing out covers the
  // written sources as well as the modes that only show something.
  for (const std::vector<std::string>& mode : {std::vector<std::string>{"--output=-"},
                                               {"-P", "--output=-"},
                                               {"--unit", "--output=-"},
                                               {"--lang=cpp", "--output=-"},
                                               {"--explain"},
                                               {"--preview"},
                                               {"--check"}}) {
    // Two directories let both designs be called d.txt, so that a name repeated in the output or
    // in a message cannot make a difference of its own.
    TempDir plain;
    TempDir marked;
    WriteFile(plain.path() / "d.txt", kLogin);
    WriteFile(marked.path() / "d.txt", mark + kLogin);
    std::vector<std::string> args = {"d.txt"};
    args.insert(args.end(), mode.begin(), mode.end());
    const ChildResult a = RunChild({plain.path(), args});
    const ChildResult b = RunChild({marked.path(), args});
    SCOPED_TRACE(mode.front());
    // The unmarked run is the measure for status, output and messages alike.
    EXPECT_EQ(b.status, a.status);
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(b.err, a.err);
  }
}

TEST(UserErrors, APreviewGoesToTheFileThatOutputNames) {
  TempDir dir;
  WriteFile(dir.path() / "d.txt", kLogin);
  const ChildResult shown = Tool(dir, {"d.txt", "--preview", "--format=svg"});
  const ChildResult kept = Tool(dir, {"d.txt", "--preview", "--format=svg", "--output=pic.svg"});
  EXPECT_EQ(kept.status, 0);
  EXPECT_EQ(kept.out, "");
  EXPECT_EQ(ReadFile(dir.path() / "pic.svg"), shown.out);
  // Text in a file has no colours unless asked for.
  ASSERT_EQ(Tool(dir, {"d.txt", "--preview", "--output=pic.txt"}).status, 0);
  // The second run's standard output is captured and is not a terminal, so it has no colours
  // either, and the two texts can be equal.
  EXPECT_EQ(ReadFile(dir.path() / "pic.txt"), Tool(dir, {"d.txt", "--preview"}).out);
  ASSERT_EQ(Tool(dir, {"d.txt", "--preview", "--format=ansi", "--output=pic.ans"}).status, 0);
  // ESC followed by [ opens a terminal control sequence, which --format=ansi asks for even when
  // the output is a file.
  EXPECT_NE(ReadFile(dir.path() / "pic.ans").find("\x1b["), std::string::npos);
}

}  // namespace
}  // namespace boxsmith
