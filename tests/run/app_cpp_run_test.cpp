// A run with --app --lang=cpp: which headers and which program it writes,
// where, what it leaves alone, and how the dialogs' commands become one set,
// with the operating system replaced by files and a console in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/app_fixture.h"

namespace boxsmith {
namespace {

using Fixture = testing::AppFixture;

TEST(AppCppRun, UnitWritesEachHeaderBesideItsDrawingAndNoProgram) {
  Fixture f;
  ASSERT_EQ(f.Run({"d/shop.txt", "--app", "--lang=cpp", "--unit"}), kExitOk) << f.platform.errors;
  EXPECT_TRUE(f.platform.errors.empty()) << f.platform.errors;
  EXPECT_FALSE(f.Has("testapp.cpp"));
  const std::string& header = f.Of("/work/d/shop.hpp");
  EXPECT_TRUE(header.starts_with("// The application drawn in d/shop.txt, made by BOXSMITH"))
      << header.substr(0, 200);
  EXPECT_NE(header.find("\n#include \"login.hpp\"\n#include \"prefs.hpp\"\n"), std::string::npos);
  EXPECT_NE(header.find("inline TMenuBar* newShopMenuBar(TRect r)"), std::string::npos);
  // A dialog that sends no command of its own is written as --extended
  // --lang=cpp writes it alone, but for the run that writes it again.
  for (const char* dialog : {"login", "prefs"}) {
    Fixture alone;
    ASSERT_EQ(alone.Run({std::string("d/") + dialog + ".txt", "--extended", "--lang=cpp"}),
              kExitOk);
    const std::string file = std::string("/work/d/") + dialog + ".hpp";
    const std::string& linked = f.Of(file);
    EXPECT_NE(linked.find("run \"boxsmith d/shop.txt --app --lang=cpp --unit\".\n"),
              std::string::npos)
        << linked;
    const std::string& own = alone.Of(file);
    ASSERT_NE(linked.find("#pragma once"), std::string::npos) << file;
    EXPECT_EQ(linked.substr(linked.find("#pragma once")), own.substr(own.find("#pragma once")))
        << file;
  }
}

TEST(AppCppRun, ProgramGoesToTestappCppAndWritesOverOnlyItsOwnFiles) {
  Fixture f;
  ASSERT_EQ(f.Run({"d/shop.txt", "--app", "--lang=cpp", "-P"}), kExitOk) << f.platform.errors;
  const std::string& program = f.Of("testapp.cpp");
  EXPECT_NE(program.find("run \"boxsmith d/shop.txt --app --lang=cpp -P\".\n"), std::string::npos)
      << program.substr(0, 300);
  EXPECT_NE(program.find("#include \"d/shop.hpp\"\n"), std::string::npos);
  EXPECT_TRUE(f.Has("/work/d/shop.hpp") && f.Has("/work/d/login.hpp"));
  // Written again over its own.
  ASSERT_EQ(f.Run({"d/shop.txt", "--app", "--lang=cpp", "-P"}), kExitOk) << f.platform.errors;

  // A file of the user's under any of the names stops the run before
  // anything is written.
  for (const char* mine : {"testapp.cpp", "/work/d/shop.hpp", "/work/d/prefs.hpp"}) {
    Fixture g;
    g.files.contents[mine] = "int mine;\n";
    EXPECT_EQ(g.Run({"d/shop.txt", "--app", "--lang=cpp", "-P"}), kExitCannotOpen) << mine;
    EXPECT_EQ(g.Of(mine), "int mine;\n");
    EXPECT_NE(g.platform.errors.find("is not a file that boxsmith wrote"), std::string::npos)
        << g.platform.errors;
    for (const char* other : {"testapp.cpp", "/work/d/shop.hpp", "/work/d/login.hpp"}) {
      EXPECT_TRUE(other == std::string(mine) || !g.Has(other)) << mine << ": " << other;
    }
  }

  // --output names any file; "-" is standard output, the headers written.
  Fixture out;
  out.files.contents["mine.cpp"] = "int mine;\n";
  ASSERT_EQ(out.Run({"d/shop.txt", "--app", "--lang=cpp", "-P", "--output=mine.cpp"}), kExitOk);
  EXPECT_NE(out.Of("mine.cpp").find("class TTestApp"), std::string::npos);
  Fixture console;
  ASSERT_EQ(console.Run({"d/shop.txt", "--app", "--lang=cpp", "-P", "--output=-"}), kExitOk);
  EXPECT_NE(console.Of("<standard output>").find("int main()"), std::string::npos);
  EXPECT_FALSE(console.Has("testapp.cpp"));
  EXPECT_TRUE(console.Has("/work/d/shop.hpp"));
  // Nor over the drawing.
  Fixture drawing;
  EXPECT_EQ(drawing.Run({"d/shop.txt", "--app", "--lang=cpp", "-P", "--output=/work/d/shop.txt"}),
            kExitCannotOpen);
  EXPECT_EQ(drawing.Of("/work/d/shop.txt"), std::string(kAccountsApp));
}

// Two dialogs that send one command: one constant with one number in every
// header, the number a legend gave; two numbers for it is an error at the
// second legend's place, and nothing is written.
TEST(AppCppRun, ACommandOfTwoDialogsHasOneNumberInEveryHeader) {
  Fixture f;
  f.files.contents["/work/d/login.txt"] =
      " Name: <    >\n\n { Ok }  { More }  { Help }\n%%\nMore: command cmMore 300\n";
  f.files.contents["/work/d/prefs.txt"] = " [ ] Sound\n\n { ok }  { more }\n";
  ASSERT_EQ(f.Run({"d/shop.txt", "--app", "--lang=cpp", "-P"}), kExitOk) << f.platform.errors;
  for (const char* file : {"/work/d/shop.hpp", "/work/d/login.hpp", "/work/d/prefs.hpp"}) {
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
  EXPECT_EQ(twice.Run({"d/shop.txt", "--app", "--lang=cpp", "-P"}), kExitCannotOpen);
  EXPECT_TRUE(twice.platform.errors.starts_with("d/prefs.txt:5:")) << twice.platform.errors;
  EXPECT_FALSE(twice.Has("testapp.cpp") || twice.Has("/work/d/shop.hpp") ||
               twice.Has("/work/d/login.hpp"));
}

}  // namespace
}  // namespace boxsmith
