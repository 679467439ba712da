// The resource builder of each bundled example, compiled and run twice on one
// resource file, leaves two dialogs there that read back with the title they
// were given, the drawn frame and one view per control and label, of the
// right kinds, in the order inserted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "design/byte_source.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompilePascal;
using testing::DesignFiles;
using testing::PascalUnavailable;
using testing::ProgramResult;
using testing::ReadFile;
using testing::RunProgram;
using testing::RunTool;
using testing::TempDir;

// The loader is the same for every design: compiled once per run.
class PascalResource : public ::testing::TestWithParam<fs::path> {
 protected:
  static void SetUpTestSuite() {
    if (!PascalUnavailable().empty()) {
      return;
    }
    loaderDir_ = new TempDir;
    fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / "LOADRES.PAS", loaderDir_->path() / "LOADRES.PAS");
    const auto compiled =
        CompilePascal(loaderDir_->path() / "LOADRES.PAS", loaderDir_->path() / "out");
    loaderMessages_ = compiled.messages;
    loaderBuilt_ = compiled.ok;
  }
  static void TearDownTestSuite() {
    delete loaderDir_;
    loaderDir_ = nullptr;
  }
  static fs::path Loader() { return loaderDir_->path() / "out" / "LOADRES"; }

  static TempDir* loaderDir_;
  static bool loaderBuilt_;
  static std::string loaderMessages_;
};

TempDir* PascalResource::loaderDir_ = nullptr;
bool PascalResource::loaderBuilt_ = false;
std::string PascalResource::loaderMessages_;

std::string WithoutTildes(std::string text) {
  std::erase(text, '~');
  return text;
}

// What the loader must print for a dialog of this design stored under name,
// in a file holding the resources names (in index order).
std::string ExpectedListing(const std::string& bytes, const std::vector<std::string>& names,
                            const std::string& name, bool extended = false) {
  MemorySource source(bytes);
  ModelOptions options;
  options.extended = extended;
  const std::optional<DialogModel> model = AnalyseDesign(source, options);
  const Design& design = model->design;
  std::string listing = "resources " + std::to_string(names.size()) + "\n";
  for (const auto& n : names) {
    listing += "resource " + n + "\n";
  }
  const DialogFrame& f = design.frame;
  listing += "title " + name + "\nbounds " + std::to_string(f.left) + " " + std::to_string(f.top) +
             " " + std::to_string(f.right) + " " + std::to_string(f.bottom) + "\nview Frame\n";
  for (int i = 1; i <= design.table.controlCount(); ++i) {
    const ControlRecord& r = design.table.Record(i);
    const ControlExtras& drawn = design.Extras(i);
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
        listing += "view Button " + r.text + "\n";
        break;
      case ControlKind::InputLine:
        listing += "view InputLine" + (drawn.text.empty() ? "" : " " + drawn.text) + "\n";
        if (const HistoryList* history = model->HistoryOf(i)) {
          listing += "view History " + std::to_string(history->id) + "\n";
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
      listing += "view Label " + r.text + "\n";
    }
  }
  return listing;
}

ProgramResult RunBuilder(const fs::path& dir, const std::string& name) {
  return RunProgram(dir, {(dir / "out" / "GENRES").string()}, "TEST.RES\n" + name + "\n");
}

TEST_P(PascalResource, TwoRunsStoreTwoDialogsThatReadBack) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  ASSERT_TRUE(loaderBuilt_) << loaderMessages_;
  TempDir dir;
  fs::copy_file(GetParam(), dir.path() / testing::kDesignName);
  // The extended designs are stored with their drawn values.
  const bool extended = GetParam().parent_path().filename() == "extended_designs";
  std::vector<std::string> arguments{testing::kDesignName, "-R"};
  if (extended) {
    arguments.emplace_back("--extended");
  }
  ASSERT_EQ(RunTool(dir.path(), arguments).status, 0);
  const auto compiled = CompilePascal(dir.path() / "GENRES.PAS", dir.path() / "out");
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  // The first run creates the file, the second opens it and adds to it.
  const ProgramResult first = RunBuilder(dir.path(), "First");
  EXPECT_EQ(first.status, 0);
  EXPECT_NE(first.output.find("First added to TEST.RES"), std::string::npos) << first.output;
  const ProgramResult second = RunBuilder(dir.path(), "Second");
  EXPECT_EQ(second.status, 0);
  EXPECT_NE(second.output.find("Second added to TEST.RES"), std::string::npos) << second.output;

  const std::string bytes = ReadFile(GetParam());
  for (const std::string name : {"First", "Second"}) {
    SCOPED_TRACE(name);
    const ProgramResult loaded = RunProgram(dir.path(), {Loader().string(), "TEST.RES", name});
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(WithoutTildes(loaded.output),
              ExpectedListing(bytes, {"First", "Second"}, name, extended));
  }
}

std::string DesignName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, PascalResource,
                         ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES, false)), DesignName);
INSTANTIATE_TEST_SUITE_P(
    Extended, PascalResource,
    ::testing::ValuesIn(DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "extended_designs", false)),
    DesignName);

}  // namespace
}  // namespace boxsmith
