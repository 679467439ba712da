// The resource builder of each bundled example, in each language, compiled
// and run twice on one resource file, leaves two dialogs there that the
// library's own loader reads back: titled with the names given, with the
// drawn frame, and one view per control and label, of the right kinds and
// captions, in the order inserted.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/test_programs.h"
#include "model/model_fixtures.h"
#include "support/run_tool.h"

namespace boxsmith {

namespace {

namespace fs = std::filesystem;
using testing::CompileResult;
using testing::DesignFiles;
using testing::ProgramResult;
using testing::ReadFile;
using testing::RunProgram;
using testing::TempDir;

// What differs between the languages: the toolchain, the loader, and how a
// design becomes a built resource builder.
struct Target {
  const std::string& (*unavailable)();
  const char* loaderSource;  // beside the tests
  // Compiles source into dir; gives where the program is.
  CompileResult (*compile)(const fs::path& source, const fs::path& dir, fs::path& program);
  // Writes the resource builder of design into dir; gives its source, or
  // empty when the tool failed.
  fs::path (*writeBuilder)(const fs::path& design, const fs::path& dir);
};

CompileResult CompilePascal(const fs::path& source, const fs::path& dir, fs::path& program) {
  program = dir / "out" / source.stem();
  return testing::CompilePascal(source, dir / "out");
}

CompileResult CompileCpp(const fs::path& source, const fs::path& dir, fs::path& program) {
  program = dir / source.stem();
  return testing::CompileCpp({source}, program);
}

// The extended designs are read with --extended, and stored with their
// drawn values.
bool Extended(const fs::path& design) {
  return design.parent_path().filename() == "extended_designs";
}

fs::path PascalBuilder(const fs::path& design, const fs::path& dir, bool extended) {
  fs::copy_file(design, dir / testing::kDesignName);
  std::vector<std::string> arguments{testing::kDesignName, "-R"};
  if (extended) {
    arguments.emplace_back("--extended");
  }
  return testing::RunTool(dir, arguments).status == 0 ? dir / "GENRES.PAS" : fs::path();
}

fs::path PascalBuilder(const fs::path& design, const fs::path& dir) {
  return PascalBuilder(design, dir, Extended(design));
}

fs::path CppBuilder(const fs::path& design, const fs::path& dir) {
  const std::vector<std::string> options =
      Extended(design) ? std::vector<std::string>{"--extended"} : std::vector<std::string>{};
  return testing::WriteCppOutputs(design, dir, options).empty() ? dir / "genres.cpp"
                                                                : fs::path();
}

const std::map<Language, Target> kTargets = {
    {Language::Pascal, {testing::PascalUnavailable, "LOADRES.PAS", CompilePascal, PascalBuilder}},
    {Language::Cpp, {testing::TvisionUnavailable, "loadres.cpp", CompileCpp, CppBuilder}},
};

// A loader, built once per language for the run.
struct Loader {
  TempDir dir;
  fs::path program;
  CompileResult compiled;
};

const Loader& LoaderFor(Language language) {
  static std::map<Language, std::unique_ptr<Loader>> loaders;
  std::unique_ptr<Loader>& loader = loaders[language];
  if (!loader) {
    const Target& target = kTargets.at(language);
    loader = std::make_unique<Loader>();
    const fs::path source = loader->dir.path() / target.loaderSource;
    fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / target.loaderSource, source);
    loader->compiled = target.compile(source, loader->dir.path(), loader->program);
  }
  return *loader;
}

// What the loader must print for the dialog stored under name, in a file
// holding the resources names (in index order).
std::string ExpectedListing(const DialogModel& model, const std::vector<std::string>& names,
                            const std::string& name) {
  std::string listing = "resources " + std::to_string(names.size()) + "\n";
  for (const auto& n : names) {
    listing += "resource " + n + "\n";
  }
  const Rect& f = model.frame();
  listing += "title " + name + "\nbounds " + std::to_string(f.ax) + " " + std::to_string(f.ay) +
             " " + std::to_string(f.bx) + " " + std::to_string(f.by) + "\nview Frame\n";
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    const ViewNode& node = model_test::ControlNode(model, i);
    const DrawnValues& drawn = node.Drawn();
    switch (r.kind) {
      case ControlKind::StaticText:
        listing += "view StaticText " + r.text + "\n";
        break;
      case ControlKind::RadioButtons:
        listing += "view RadioButtons " + std::to_string(r.itemCount) +
                   (drawn.chosen != 0 ? " value " + std::to_string(drawn.chosen) : "") + "\n";
        break;
      case ControlKind::CheckBoxes:
        listing += "view CheckBoxes " + std::to_string(r.itemCount) +
                   (drawn.checked != 0 ? " value " + std::to_string(drawn.checked) : "") + "\n";
        break;
      case ControlKind::Button:
        listing += "view Button " + node.Caption().text + "\n";
        break;
      case ControlKind::InputLine:
        listing += "view InputLine" + (drawn.text.empty() ? "" : " " + drawn.text) + "\n";
        if (node.history >= 0) {
          listing += "view History " + std::to_string(model.plan[node.history].History().id) + "\n";
        }
        break;
      case ControlKind::ListBox:
        listing += "view ScrollBar\nview ListBox";
        for (const std::string& item : drawn.items) {
          listing += " " + item;
        }
        listing += "\n";
        break;
      case ControlKind::Memo: {
        // The lines with CR LF between them.
        std::size_t length = drawn.items.empty() ? 0 : 2 * (drawn.items.size() - 1);
        for (const std::string& line : drawn.items) {
          length += line.size();
        }
        listing += "view ScrollBar\nview Memo" +
                   (length == 0 ? std::string() : " " + std::to_string(length)) + "\n";
        break;
      }
      case ControlKind::None:
        break;
    }
    if (r.HasLabel()) {
      listing += "view Label " + model.plan[node.label].Caption().text + "\n";
    }
  }
  return listing;
}

ProgramResult RunBuilder(const fs::path& builder, const std::string& file,
                         const std::string& name) {
  return RunProgram(builder.parent_path(), {builder.string()}, file + "\n" + name + "\n");
}

class Resource : public ::testing::TestWithParam<std::tuple<Language, fs::path>> {};

TEST_P(Resource, TwoRunsStoreTwoDialogsThatReadBack) {
  const auto& [language, design] = GetParam();
  const Target& target = kTargets.at(language);
  BOXSMITH_REQUIRE_TOOL(target.unavailable());
  const Loader& loader = LoaderFor(language);
  ASSERT_TRUE(loader.compiled.ok) << loader.compiled.messages;
  TempDir dir;
  const fs::path source = target.writeBuilder(design, dir.path());
  ASSERT_FALSE(source.empty()) << "the tool failed";
  fs::path builder;
  const CompileResult compiled = target.compile(source, dir.path(), builder);
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  // The first run creates the file, the second opens it and adds to it.
  const ProgramResult first = RunBuilder(builder, "TEST.RES", "First");
  EXPECT_EQ(first.status, 0);
  EXPECT_NE(first.output.find("First added to TEST.RES"), std::string::npos) << first.output;
  const ProgramResult second = RunBuilder(builder, "TEST.RES", "Second");
  EXPECT_EQ(second.status, 0);
  EXPECT_NE(second.output.find("Second added to TEST.RES"), std::string::npos) << second.output;

  ModelOptions options;
  options.designBaseName = design.stem().string();
  options.language = language;
  options.extended = Extended(design);
  const DialogModel model = testing::ModelOf(ReadFile(design), options);
  for (const std::string name : {"First", "Second"}) {
    SCOPED_TRACE(name);
    const ProgramResult loaded =
        RunProgram(builder.parent_path(), {loader.program.string(), "TEST.RES", name});
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.output, ExpectedListing(model, {"First", "Second"}, name));
  }
}

// A file that cannot be written is reported, with a failing status (the
// Pascal builder reports it and ends as usual).
TEST(CppResourceBuilder, UnwritableFileFails) {
  const Target& target = kTargets.at(Language::Cpp);
  BOXSMITH_REQUIRE_TOOL(target.unavailable());
  TempDir dir;
  const fs::path source = target.writeBuilder(fs::path(BOXSMITH_EXAMPLES) / "login.txt", dir.path());
  ASSERT_FALSE(source.empty()) << "the tool failed";
  fs::path builder;
  const CompileResult compiled = target.compile(source, dir.path(), builder);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ProgramResult run =
      RunBuilder(builder, (dir.path() / "no/such/dir/TEST.RES").string(), "A");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Fail! Error No:= "), std::string::npos) << run.output;
}

// A legend's validators and help contexts are stored with their views and
// load back with the validators' stream types registered; the views come in
// the Tab order. Worked out from account.txt: the filter's characters in
// code order, the lookup's texts sorted, help contexts from 1000.
TEST(PascalResourceBuilder, ValidatorsAndHelpContextsLoadBack) {
  const Target& target = kTargets.at(Language::Pascal);
  BOXSMITH_REQUIRE_TOOL(target.unavailable());
  const Loader& loader = LoaderFor(Language::Pascal);
  ASSERT_TRUE(loader.compiled.ok) << loader.compiled.messages;
  TempDir dir;
  const fs::path source = PascalBuilder(
      fs::path(BOXSMITH_TEST_DATA) / "legend_designs" / "account.txt", dir.path(), true);
  ASSERT_FALSE(source.empty()) << "the tool failed";
  fs::path builder;
  const CompileResult compiled = target.compile(source, dir.path(), builder);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  EXPECT_EQ(RunBuilder(builder, "TEST.RES", "Account").status, 0);
  const ProgramResult loaded =
      RunProgram(builder.parent_path(), {loader.program.string(), "TEST.RES", "Account"});
  EXPECT_EQ(loaded.status, 0);
  EXPECT_EQ(loaded.output,
            "resources 1\n"
            "resource Account\n"
            "title Account\n"
            "bounds 23 7 60 15\n"
            "view Frame\n"
            "view InputLine\n"
            "validator Filter -.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz\n"
            "help 1000\n"
            "view Label ~U~ser name:\n"
            "view InputLine\n"
            "validator Picture (###) ###-#### fill\n"
            "view Label ~P~hone:\n"
            "view InputLine\n"
            "validator Range 0 150\n"
            "view Label ~A~ge:\n"
            "view InputLine\n"
            "validator Lookup Blue Green Red\n"
            "validates on leaving\n"
            "help 1001\n"
            "view Label ~C~olour:\n"
            "view Button ~O~k\n"
            "view Button Cancel\n"
            "view Button ~H~elp\n");
}

INSTANTIATE_TEST_SUITE_P(Examples, Resource,
                         ::testing::Combine(::testing::Values(Language::Pascal, Language::Cpp),
                                            ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES,
                                                                            false))),
                         testing::CaseName);
INSTANTIATE_TEST_SUITE_P(
    Extended, Resource,
    ::testing::Combine(::testing::Values(Language::Pascal, Language::Cpp),
                       ::testing::ValuesIn(DesignFiles(
                           fs::path(BOXSMITH_TEST_DATA) / "extended_designs", false))),
    testing::CaseName);

}  // namespace
}  // namespace boxsmith
