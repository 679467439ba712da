// A run with --app --lang=cpp: which headers and which program it writes,
// where, what it leaves alone, and how the dialogs' commands become one set,
// with the operating system replaced by files and a console in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/app_cases.h"
#include "run/run.h"
#include "support/fake_platform.h"

namespace boxsmith {
namespace {

struct Fixture {
  testing::FakePlatform platform;
  testing::FakeFiles& files = platform.files;
  Fixture() {
    files.contents["/work/d/app.txt"] = std::string(kAccountsApp);
    files.contents["/work/d/login.txt"] = " Name: <    >\n";
    files.contents["/work/d/prefs.txt"] = " [ ] Sound\n";
  }
  int Run(std::vector<std::string> parameters) { return boxsmith::Run(parameters, platform); }
  bool Has(const std::string& file) const { return files.contents.contains(file); }
  const std::string& Of(const std::string& file) { return files.contents[file]; }
};

TEST(AppCppRun, UnitWritesEachHeaderBesideItsDrawingAndNoProgram) {
  Fixture f;
  ASSERT_EQ(f.Run({"d/app.txt", "--app", "--lang=cpp", "--unit"}), kExitOk) << f.platform.errors;
  EXPECT_TRUE(f.platform.errors.empty()) << f.platform.errors;
  EXPECT_FALSE(f.Has("testapp.cpp"));
  const std::string& header = f.Of("/work/d/app.hpp");
  EXPECT_TRUE(header.starts_with("// The application drawn in d/app.txt, made by BOXSMITH"))
      << header.substr(0, 200);
  EXPECT_NE(header.find("\n#include \"login.hpp\"\n#include \"prefs.hpp\"\n"), std::string::npos);
  EXPECT_NE(header.find("inline TMenuBar* initAppDialogMenuBar(TRect r)"), std::string::npos);
  // A dialog that sends no command of its own is written as --extended
  // --lang=cpp writes it alone.
  for (const char* dialog : {"login", "prefs"}) {
    Fixture alone;
    ASSERT_EQ(alone.Run({std::string("d/") + dialog + ".txt", "--extended", "--lang=cpp"}),
              kExitOk);
    const std::string file = std::string("/work/d/") + dialog + ".hpp";
    EXPECT_FALSE(f.Of(file).empty()) << file;
    EXPECT_EQ(f.Of(file), alone.Of(file)) << file;
  }
}

TEST(AppCppRun, ProgramGoesToTestappCppAndWritesOverOnlyItsOwnFiles) {
  Fixture f;
  ASSERT_EQ(f.Run({"d/app.txt", "--app", "--lang=cpp", "-P"}), kExitOk) << f.platform.errors;
  const std::string& program = f.Of("testapp.cpp");
  EXPECT_NE(program.find("run \"boxsmith d/app.txt --app --lang=cpp -P\".\n"), std::string::npos)
      << program.substr(0, 300);
  EXPECT_NE(program.find("#include \"d/app.hpp\"\n"), std::string::npos);
  EXPECT_TRUE(f.Has("/work/d/app.hpp") && f.Has("/work/d/login.hpp"));
  // Written again over its own.
  ASSERT_EQ(f.Run({"d/app.txt", "--app", "--lang=cpp", "-P"}), kExitOk) << f.platform.errors;

  // A file of the user's under any of the names stops the run before
  // anything is written.
  for (const char* mine : {"testapp.cpp", "/work/d/app.hpp", "/work/d/prefs.hpp"}) {
    Fixture g;
    g.files.contents[mine] = "int mine;\n";
    EXPECT_EQ(g.Run({"d/app.txt", "--app", "--lang=cpp", "-P"}), kExitCannotOpen) << mine;
    EXPECT_EQ(g.Of(mine), "int mine;\n");
    EXPECT_NE(g.platform.errors.find("is not a file that boxsmith wrote"), std::string::npos)
        << g.platform.errors;
    for (const char* other : {"testapp.cpp", "/work/d/app.hpp", "/work/d/login.hpp"}) {
      EXPECT_TRUE(other == std::string(mine) || !g.Has(other)) << mine << ": " << other;
    }
  }

  // --output names any file; "-" is standard output, the headers written.
  Fixture out;
  out.files.contents["mine.cpp"] = "int mine;\n";
  ASSERT_EQ(out.Run({"d/app.txt", "--app", "--lang=cpp", "-P", "--output=mine.cpp"}), kExitOk);
  EXPECT_NE(out.Of("mine.cpp").find("class TTestApp"), std::string::npos);
  Fixture console;
  ASSERT_EQ(console.Run({"d/app.txt", "--app", "--lang=cpp", "-P", "--output=-"}), kExitOk);
  EXPECT_NE(console.Of("<standard output>").find("int main()"), std::string::npos);
  EXPECT_FALSE(console.Has("testapp.cpp"));
  EXPECT_TRUE(console.Has("/work/d/app.hpp"));
  // Nor over the drawing.
  Fixture drawing;
  EXPECT_EQ(drawing.Run({"d/app.txt", "--app", "--lang=cpp", "-P", "--output=/work/d/app.txt"}),
            kExitCannotOpen);
  EXPECT_EQ(drawing.Of("/work/d/app.txt"), std::string(kAccountsApp));
}

// Two dialogs that send one command: one constant with one number in every
// header, the number a legend gave; two numbers for it is an error at the
// second legend's place, and nothing is written.
TEST(AppCppRun, ACommandOfTwoDialogsHasOneNumberInEveryHeader) {
  Fixture f;
  f.files.contents["/work/d/login.txt"] =
      " Name: <    >\n\n { Ok }  { More }  { Help }\n%%\nMore: command cmMore 300\n";
  f.files.contents["/work/d/prefs.txt"] = " [ ] Sound\n\n { ok }  { more }\n";
  ASSERT_EQ(f.Run({"d/app.txt", "--app", "--lang=cpp", "-P"}), kExitOk) << f.platform.errors;
  for (const char* file : {"/work/d/app.hpp", "/work/d/login.hpp", "/work/d/prefs.hpp"}) {
    const std::string& header = f.Of(file);
    EXPECT_NE(header.find("#ifndef BOXSMITH_DECLARED_cmMore\n#define BOXSMITH_DECLARED_cmMore\n"
                          "const ushort cmMore = 300;\n"),
              std::string::npos)
        << file << "\n"
        << header;
  }
  // Each reaches the program once, cmHelp included.
  const std::string& program = f.Of("testapp.cpp");
  for (const char* command : {"cmMore", "cmHelp"}) {
    const std::string test = std::string("(event.message.command == ") + command + ")";
    const std::size_t at = program.find(test);
    EXPECT_NE(at, std::string::npos) << command;
    EXPECT_EQ(program.find(test, at + 1), std::string::npos) << command;
  }

  Fixture twice;
  twice.files.contents["/work/d/login.txt"] = f.Of("/work/d/login.txt");
  twice.files.contents["/work/d/prefs.txt"] =
      " [ ] Sound\n\n { Ok }  { More }\n%%\nMore: command cmMore 301\n";
  EXPECT_EQ(twice.Run({"d/app.txt", "--app", "--lang=cpp", "-P"}), kExitCannotOpen);
  EXPECT_TRUE(twice.platform.errors.starts_with("d/prefs.txt:5:")) << twice.platform.errors;
  EXPECT_FALSE(twice.Has("testapp.cpp") || twice.Has("/work/d/app.hpp") ||
               twice.Has("/work/d/login.hpp"));
}

}  // namespace
}  // namespace boxsmith
