// The C++ resource builder of each bundled example, compiled and run twice
// on one resource file, leaves two dialogs there that the library's own
// TResourceFile::get reads back: titled with the names given, with the
// drawn frame, and one view per control and label, of the right kinds and
// captions, in the order inserted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/generated_sources.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompileCpp;
using testing::DesignFiles;
using testing::ProgramResult;
using testing::ReadFile;
using testing::RunProgram;
using testing::TempDir;
using testing::TvisionUnavailable;

// The loader is the same for every design: compiled once per run.
class CppResource : public ::testing::TestWithParam<fs::path> {
 protected:
  // googletest calls this before the first test of each instantiated suite. A failed compile is
  // only recorded here, and each test then asserts on loaderBuilt_ and shows the messages. Without
  // the library loaderDir_ stays null.
  static void SetUpTestSuite() {
    if (!TvisionUnavailable().empty()) {
      return;
    }
    loaderDir_ = new TempDir;
    fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / "loadres.cpp", loaderDir_->path() / "loadres.cpp");
    const auto compiled = CompileCpp({loaderDir_->path() / "loadres.cpp"}, Loader());
    loaderMessages_ = compiled.messages;
    loaderBuilt_ = compiled.ok;
  }
  static void TearDownTestSuite() {
    // The pointer may still be null if the setup returned early, which delete accepts. Clearing it
    // lets the setup of the next instantiation start afresh.
    delete loaderDir_;
    loaderDir_ = nullptr;
  }
  // Dereferences loaderDir_, so it may be called only after a setup that created the directory and
  // before the teardown.
  static fs::path Loader() { return loaderDir_->path() / "loadres"; }

  static TempDir* loaderDir_;
  static bool loaderBuilt_;
  static std::string loaderMessages_;
};

TempDir* CppResource::loaderDir_ = nullptr;
bool CppResource::loaderBuilt_ = false;
std::string CppResource::loaderMessages_;

// What the loader must print for the dialog stored under name, in a file
// holding the resources names (in index order).
std::string ExpectedListing(const DialogModel& model, const std::vector<std::string>& names,
                            const std::string& name) {
  // The text is compared whole with the loader's output, so each space and line end counts. For
  // First and Second it opens with "resources 2", "resource First" and "resource Second",
  // whichever of the two dialogs is asked for.
  std::string listing = "resources " + std::to_string(names.size()) + "\n";
  for (const auto& n : names) {
    listing += "resource " + n + "\n";
  }
  const DialogFrame& f = model.frame();
  // The title is the name the dialog was stored under, not one taken from the design. The frame
  // comes ahead of the views of the controls.
  listing += "title " + name + "\nbounds " + std::to_string(f.left) + " " + std::to_string(f.top) +
             " " + std::to_string(f.right) + " " + std::to_string(f.bottom) + "\nview Frame\n";
  // Controls count from 1. Each adds its own views first and its label last, so the order of the
  // appends is part of what is checked.
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    const ControlDecisions& decided = model.Decisions(i);
    const ControlExtras& drawn = model.design.Extras(i);
    switch (r.kind) {
      case ControlKind::StaticText:
        listing += "view StaticText " + r.text + "\n";
        break;
      case ControlKind::RadioButtons:
        // A value of zero is left out: three buttons with none chosen give "view RadioButtons 3"
        // and no more. Check boxes follow the same rule.
        listing += "view RadioButtons " + std::to_string(r.itemCount) +
                   (drawn.chosen != 0 ? " value " + std::to_string(drawn.chosen) : "") + "\n";
        break;
      case ControlKind::CheckBoxes:
        listing += "view CheckBoxes " + std::to_string(r.itemCount) +
                   (drawn.checked != 0 ? " value " + std::to_string(drawn.checked) : "") + "\n";
        break;
      case ControlKind::Button:
        listing += "view Button " + std::string(decided.caption()) + "\n";
        break;
      case ControlKind::InputLine:
        listing += "view InputLine" + (drawn.text.empty() ? "" : " " + drawn.text) + "\n";
        // The history belongs to its input line and is listed right after it, before any label.
        if (const HistoryList* history = model.HistoryOf(i)) {
          listing += "view History " + std::to_string(history->id) + "\n";
        }
        break;
      case ControlKind::ListBox:
        // The scroll bar is a view of its own and precedes the list box; the items follow on the
        // list box's line.
        listing += "view ScrollBar\nview ListBox";
        for (const std::string& item : drawn.items) {
          listing += " " + item;
        }
        listing += "\n";
        break;
      case ControlKind::Memo: {
        // The lines with CR LF between them.
        std::size_t length = drawn.items.empty() ? 0 : 2 * (drawn.items.size() - 1);
        // Two lines of 3 and 4 characters give 2 + 3 + 4 = 9. No lines at all is a case apart
        // above, since size() - 1 would wrap around there.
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
      listing += "view Label " + std::string(decided.caption()) + "\n";
    }
  }
  return listing;
}

// Answers the builder's two questions, a line each: the resource file, then the dialog's name.
// TEST.RES has no directory, so builder and loader must be run with the same dir to meet on one
// file.
ProgramResult RunBuilder(const fs::path& dir, const std::string& name) {
  return RunProgram(dir, {(dir / "genres").string()}, "TEST.RES\n" + name + "\n");
}

TEST_P(CppResource, TwoRunsStoreTwoDialogsThatReadBack) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  // Checked before Loader() is used: without a built loader the later runs would fail with no hint
  // of the cause.
  ASSERT_TRUE(loaderBuilt_) << loaderMessages_;
  TempDir dir;
  // The extended designs are stored with their drawn values.
  const bool extended = GetParam().parent_path().filename() == "extended_designs";
  // The flag given to the tool and options.extended below come from the same bool; if they
  // differed, the listing would expect other views or values than those stored.
  ASSERT_EQ(testing::WriteCppOutputs(GetParam(), dir.path(),
                                     extended ? std::vector<std::string>{"--extended"}
                                              : std::vector<std::string>{}),
            "");
  const auto compiled = CompileCpp({dir.path() / "genres.cpp"}, dir.path() / "genres");
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  // The first run creates the file, the second opens it and adds to it.
  const ProgramResult first = RunBuilder(dir.path(), "First");
  EXPECT_EQ(first.status, 0);
  EXPECT_NE(first.output.find("First added to TEST.RES"), std::string::npos) << first.output;
  const ProgramResult second = RunBuilder(dir.path(), "Second");
  EXPECT_EQ(second.status, 0);
  EXPECT_NE(second.output.find("Second added to TEST.RES"), std::string::npos) << second.output;

  ModelOptions options;
  options.designBaseName = GetParam().stem().string();
  options.extended = extended;
  // The expectation is built from the design itself, not from the generated source or the stored
  // file.
  const DialogModel model = testing::ModelOf(ReadFile(GetParam()), options);
  // Both dialogs are read only after the second run, so this also shows that adding Second left
  // First intact.
  for (const std::string name : {"First", "Second"}) {
    SCOPED_TRACE(name);
    const ProgramResult loaded = RunProgram(dir.path(), {Loader().string(), "TEST.RES", name});
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.output, ExpectedListing(model, {"First", "Second"}, name));
  }
}

// A file that cannot be written is reported, with a failing status.
TEST(CppResourceBuilder, UnwritableFileFails) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  TempDir dir;
  ASSERT_EQ(testing::WriteCppOutputs(fs::path(BOXSMITH_EXAMPLES) / "login.txt", dir.path()), "");
  const auto compiled = CompileCpp({dir.path() / "genres.cpp"}, dir.path() / "genres");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  // The fresh directory has no "no/such/dir", so the file cannot be created there, whatever rights
  // the user has.
  const ProgramResult run = RunProgram(dir.path(), {(dir.path() / "genres").string()},
                                       (dir.path() / "no/such/dir/TEST.RES").string() + "\nA\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Fail! Error No:= "), std::string::npos) << run.output;
}

// googletest takes only letters, digits and underscores in a parameter's name, so "my-dialog"
// becomes "my_dialog". Names must also be unique within one instantiation: stems that differ only
// in such characters would clash.
std::string DesignName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    // The cast matters for bytes of 128 or more: a negative char is undefined behaviour in
    // isalnum.
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, CppResource,
                         ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES, false)), DesignName);
// The prefix keeps these names apart from those of the examples. The test tells an extended design
// by its folder's name, so renaming "extended_designs" here means changing that comparison too.
INSTANTIATE_TEST_SUITE_P(
    Extended, CppResource,
    ::testing::ValuesIn(DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "extended_designs", false)),
    DesignName);

}  // namespace
}  // namespace boxsmith
