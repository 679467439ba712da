// --depfile: the make rule a run leaves for a build, which names what the
// run wrote and the design it came from, written only when the run succeeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/depfile.h"
#include "run/run.h"
#include "support/fake_platform.h"

namespace boxsmith {
namespace {

using testing::FakePlatform;

constexpr const char* kClean = " Name: <      >\n\n   { Ok }\n\n";
constexpr const char* kWarned = " Name: <\n\n { Ok }\n\n";  // an unclosed input line
// Three histories from id 254: the third would need 256, an error.
constexpr const char* kBroken = " A: <   >v\n B: <   >v\n C: <   >v\n   { Ok }\n";
constexpr const char* kOld = "old: rule\n";

struct Fixture {
  FakePlatform platform;
  testing::FakeFiles& files = platform.files;
  int Run(std::vector<std::string> parameters) { return boxsmith::Run(parameters, platform); }
  // No file but the design and the old depfile, and nothing half written.
  bool OnlyDesignAndOldDepfile(const std::string& design, const std::string& depfile) {
    return files.contents.size() == 2 && files.contents.count(design) &&
           files.contents[depfile] == kOld;
  }
};

TEST(Depfile, NamesAreEscapedAsMakeAndNinjaReadThem) {
  struct Case {
    std::string name;
    std::string word;
  };
  const Case cases[] = {
      {"dialogs/login.txt", "dialogs/login.txt"},
      {"my dialogs/log in.txt", "my\\ dialogs/log\\ in.txt"},
      {"a\tb", "a\\\tb"},
      {"cost$5", "cost$$5"},
      {"#1.txt", "\\#1.txt"},
      // Backslashes before a blank are doubled; elsewhere they stay, as in
      // a Windows path.
      {"dir\\ x", "dir\\\\\\ x"},
      {"C:\\Work\\login.txt", "C:\\Work\\login.txt"},
      {"a\\\\ b", "a\\\\\\\\\\ b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakeWord(c.name), c.word) << c.name;
  }
  EXPECT_EQ(MakeWord("a\nb"), std::nullopt);
  EXPECT_EQ(MakeWord("a\rb"), std::nullopt);
  const std::vector<std::string> targets = {"a b.hpp", "a.pas"};
  const std::vector<std::string> designs = {"d $.txt", "dialogs/login.txt"};
  EXPECT_EQ(DependencyRule(targets, designs),
            "a\\ b.hpp a.pas: d\\ $$.txt dialogs/login.txt\n");
  const std::vector<std::string> broken = {"d.txt", "d\n.txt"};
  EXPECT_EQ(DependencyRule(targets, broken), std::nullopt);
}

// The target is the output as the command line names it, beside the design
// as the design is named; the design as given, or absolute when the build
// asks for absolute names. A run that writes no file names the depfile.
TEST(Depfile, TheRuleNamesTheOutputAsTheCommandLineDoesAndTheDesign) {
  struct Case {
    std::vector<std::string> parameters;
    std::string rule;
  };
  const Case cases[] = {
      {{"d/login.txt"}, "d/login.BXS: d/login.txt\n"},
      {{"./d/../d/login.txt"}, "./d/../d/login.BXS: ./d/../d/login.txt\n"},
      {{"d/login.txt", "--unit", "--name=SignIn"}, "d/signin.pas: d/login.txt\n"},
      {{"d/login.txt", "--lang=cpp"}, "d/login.hpp: d/login.txt\n"},
      {{"d/login.txt", "-P"}, "TESTDIAL.PAS: d/login.txt\n"},
      {{"d/login.txt", "-r", "--lang=cpp"}, "genres.cpp: d/login.txt\n"},
      {{"d/login.txt", "--output=out/my login.pas"}, "out/my\\ login.pas: d/login.txt\n"},
      {{"d/login.txt", "--preview", "--output=pic.svg", "--format=svg"}, "pic.svg: d/login.txt\n"},
      {{"d/login.txt", "--diagnostics-absolute-paths", "--lang=cpp"},
       "d/login.hpp: /work/d/login.txt\n"},
      {{"d/login.txt", "--output=-"}, "dep.d: d/login.txt\n"},
      {{"d/login.txt", "--check"}, "dep.d: d/login.txt\n"},
      {{"d/login.txt", "--explain"}, "dep.d: d/login.txt\n"},
      {{"d/login.txt", "--preview"}, "dep.d: d/login.txt\n"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/d/login.txt"] = kClean;
    std::vector<std::string> parameters = c.parameters;
    parameters.push_back("--depfile=dep.d");
    SCOPED_TRACE(::testing::PrintToString(c.parameters));
    EXPECT_EQ(f.Run(parameters), 0);
    EXPECT_EQ(f.platform.errors, "");
    EXPECT_EQ(f.files.contents["dep.d"], c.rule);
    EXPECT_EQ(f.files.contents.count("dep.d.new"), 0u);
  }
  // A design named with a blank, and the depfile's name taken as one value.
  Fixture f;
  f.files.contents["/work/my d/log in.txt"] = kClean;
  EXPECT_EQ(f.Run({"my d/log in.txt", "--depfile", "out/my dep.d"}), 0);
  EXPECT_EQ(f.files.contents["out/my dep.d"], "my\\ d/log\\ in.BXS: my\\ d/log\\ in.txt\n");
}

// The output is the same bytes with --depfile as without: its comment's
// command leaves the option and its value out, in either spelling.
TEST(Depfile, TheOutputIsTheSameAsWithoutIt) {
  for (const std::vector<std::string>& mode :
       {std::vector<std::string>{}, {"-P"}, {"--lang=cpp"}, {"--unit", "--output=x.pas"}}) {
    Fixture without;
    without.files.contents["/work/login.txt"] = kClean;
    std::vector<std::string> parameters = {"login.txt"};
    parameters.insert(parameters.end(), mode.begin(), mode.end());
    ASSERT_EQ(without.Run(parameters), 0);
    for (const std::vector<std::string>& depfile :
         {std::vector<std::string>{"--depfile=/build/login.d"}, {"--depfile", "/build/login.d"}}) {
      Fixture with;
      with.files.contents["/work/login.txt"] = kClean;
      std::vector<std::string> more = depfile;
      more.insert(more.begin(), parameters.begin(), parameters.end());
      ASSERT_EQ(with.Run(more), 0);
      EXPECT_TRUE(with.files.contents.count("/build/login.d"));
      with.files.contents.erase("/build/login.d");
      EXPECT_EQ(with.files.contents, without.files.contents) << more.back();
      EXPECT_EQ(with.platform.console, without.platform.console);
    }
  }
}

// A run that fails, or ends with status 1 for what it reported, leaves the
// old depfile as it was and nothing beside it.
TEST(Depfile, ARunThatFailsLeavesTheOldDepfile) {
  struct Case {
    const char* what;
    std::vector<std::string> parameters;
    std::string design;
    int status;
    void (*arrange)(testing::FakeFiles&);
  };
  const Case cases[] = {
      {"no design", {"missing.txt"}, kClean, 1, nullptr},
      {"an error in the drawing",
       {"d.txt", "--extended", "--history-base=254"},
       kBroken,
       1,
       nullptr},
      {"--check found something", {"d.txt", "--check"}, kWarned, 1, nullptr},
      {"--warn=error found something", {"d.txt", "--warn=error"}, kWarned, 1, nullptr},
      {"the output cannot be created", {"d.txt", "--output=/missing/out.pas"}, kClean, 1, nullptr},
      {"writing the output fails",
       {"d.txt", "--output=out.pas"},
       kClean,
       101,
       [](testing::FakeFiles& files) { files.failWriteOf = "out.pas"; }},
      {"writing the preview fails",
       {"d.txt", "--preview"},
       kClean,
       101,
       [](testing::FakeFiles& files) { files.failConsole = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.files.contents["/work/d.txt"] = c.design;
    f.files.contents["dep.d"] = kOld;
    if (c.arrange != nullptr) {
      c.arrange(f.files);
    }
    std::vector<std::string> parameters = c.parameters;
    parameters.push_back("--depfile=dep.d");
    EXPECT_EQ(f.Run(parameters), c.status);
    EXPECT_EQ(f.files.contents["dep.d"], kOld);
    EXPECT_EQ(f.files.contents.count("dep.d.new"), 0u);
    EXPECT_EQ(f.files.contents.count("out.pas"), 0u);
  }
  // A depfile that cannot be created fails the run before any output is
  // written.
  Fixture f;
  f.files.contents["/work/d.txt"] = kClean;
  EXPECT_EQ(f.Run({"d.txt", "--output=out.pas", "--depfile=/missing/d.d"}), 1);
  EXPECT_EQ(f.platform.errors, "boxsmith: error: cannot write /missing/d.d: Fake failure\n");
  EXPECT_EQ(f.files.contents.size(), 1u);
}

TEST(Depfile, ADepfileThatIsTheOutputOrTheDesignIsRefused) {
  struct Case {
    std::vector<std::string> parameters;
    int status;
    std::string error;  // its first line
  };
  const Case cases[] = {
      {{"d.txt", "--depfile=a", "--depfile=b"},
       2,
       "boxsmith: --depfile given twice: a run writes one depfile"},
      {{"d.txt", "--depfile="}, 2, "boxsmith: --depfile takes a file name"},
      {{"d.txt", "--depfile=-"}, 2, "boxsmith: --depfile takes a file name"},
      {{"d.txt", "--depfile=d.BXS"},
       2,
       "boxsmith: --depfile=d.BXS names the output: give the depfile a name of its own"},
      {{"d.txt", "--output=o/x.pas", "--depfile=o/../o/x.pas"},
       2,
       "boxsmith: --depfile=o/../o/x.pas names the output: give the depfile a name of its own"},
      {{"d.txt", "-P", "--depfile=/work/TESTDIAL.PAS"},
       2,
       "boxsmith: --depfile=/work/TESTDIAL.PAS names the output: give the depfile a name of its "
       "own"},
      {{"d.txt", "--output=a\nb", "--depfile=dep.d"},
       2,
       "boxsmith: a name with a line end cannot go in the depfile: make and ninja read none"},
      {{"d.txt", "--depfile=/work/d.txt"},
       1,
       "boxsmith: error: /work/d.txt is the design file: writing it would lose the drawing"},
      {{"d.txt", "--depfile=link.txt", "--check"},
       1,
       "boxsmith: error: link.txt is the design file: writing it would lose the drawing"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/d.txt"] = kClean;
    f.files.sameAs["link.txt"] = "/work/d.txt";
    SCOPED_TRACE(::testing::PrintToString(c.parameters));
    EXPECT_EQ(f.Run(c.parameters), c.status);
    EXPECT_EQ(f.platform.errors.substr(0, f.platform.errors.find('\n')), c.error);
    EXPECT_EQ(f.files.contents.size(), 1u);
    EXPECT_EQ(f.files.contents["/work/d.txt"], kClean);
  }
}

}  // namespace
}  // namespace boxsmith
