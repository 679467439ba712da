// Arbitrary bytes as a design, through the tool's own reading and one of
// its outputs (BOXSMITH_FUZZ_OUTPUT, set by the build for each target).
// Besides not crashing, the output must keep the properties every design's
// output has (the *_checks.h headers); a broken one aborts with a message
// saying which.
// One output a target keeps each execution cheap, and what the fuzzer
// learns about one output's code is not diluted by the others'.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "block_checks.h"
#include "check.h"
#include "cpp_checks.h"
#include "design/byte_source.h"
#include "design/diagnostics.h"
#include "diagnostic_checks.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explanation.h"
#include "emit/preview/preview.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "model/run_mode.h"
#include "model_checks.h"
#include "pascal_checks.h"
#include "preview_checks.h"
#include "run/pipeline.h"

namespace boxsmith::fuzz {
namespace {

enum class Output {
  PascalProcedure,
  PascalTestProgram,
  PascalResourceBuilder,
  PascalUnit,
  CppHeader,
  CppTestProgram,
  CppResourceBuilder,
  Diagnostics,
  Preview,
};

constexpr Output kOutput = Output::BOXSMITH_FUZZ_OUTPUT;

// The design file's name as the diagnostics show it.
constexpr std::string_view kDesignName = "design.txt";

// What a run writes for the output; the last two write no source.
constexpr OutputChoice kChoice = [] {
  switch (kOutput) {
    case Output::PascalTestProgram:
      return OutputChoice{RunMode::TestApp, Language::Pascal, false};
    case Output::PascalResourceBuilder:
      return OutputChoice{RunMode::ResourceBuilder, Language::Pascal, false};
    case Output::PascalUnit:
      return OutputChoice{RunMode::Fragment, Language::Pascal, true};
    case Output::CppHeader:
      return OutputChoice{RunMode::Fragment, Language::Cpp, false};
    case Output::CppTestProgram:
      return OutputChoice{RunMode::TestApp, Language::Cpp, false};
    case Output::CppResourceBuilder:
      return OutputChoice{RunMode::ResourceBuilder, Language::Cpp, false};
    default:
      return OutputChoice{RunMode::Fragment, Language::Pascal, false};
  }
}();

// What an input's hash decides, so that it decides the same each time the
// input runs and a finding replays (FNV-1a).
std::uint64_t HashOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037u;
  for (unsigned char c : bytes) {
    hash = (hash ^ c) * 1099511628211u;
  }
  return hash;
}

// Half the inputs, those whose hash has its top bit set, are read as
// --extended reads them: with list boxes, memos, history lists and the
// drawn values, which every output writes its own way. The sample and the
// forms below go by the hash's remainders.
bool Extended(std::uint64_t hash) { return (hash >> 63) != 0; }

// The model as a run makes it: a run that writes a source and shows no
// warnings gathers none, and the model knows the language written.
DialogModel Analyse(std::string_view bytes, std::uint64_t hash, bool diagnostics) {
  ModelOptions options;
  options.gatherDiagnostics = diagnostics;
  options.language = kChoice.language;
  options.extended = Extended(hash);
  MemorySource source(bytes);
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  Check(model.has_value(), "a memory design failed to read");
  CheckModel(model->design);
  CheckPlan(*model);
  return std::move(*model);
}

// The checks that compare an output with a second making of it (written a
// block at a time, the preview in its other forms, the explanation beside
// the warnings) cost as much again as the output or more, so they run on
// one input in kSample, those whose hash says so. A fault they look for
// shows on many inputs alike, and the fuzzer tries many of each. Checked on
// every input (from the seed corpus, under the sanitizers), the preview
// made about 210 executions a second, the diagnostics 700 and most writers
// 860 to 1000; sampled, each target run alone on a core makes 1170 to
// 2340. The build sets kSample (BOXSMITH_FUZZ_SAMPLE): 1 checks every input
// fully, to replay a corpus with every check.
constexpr std::uint64_t kSample = BOXSMITH_FUZZ_SAMPLE;

bool Sampled(std::uint64_t hash) { return hash % kSample == 0; }

// The output written whole, as the tests take it; on a sample, again a
// block at a time, as a run stores it: the same bytes both ways.
void FuzzWriter(std::string_view bytes) {
  const std::uint64_t hash = HashOf(bytes);
  const DialogModel model = Analyse(bytes, hash, false);
  // A design with an error (a legend's, a history past id 255) is never
  // written.
  if (!model.diagnostics().errors().empty()) {
    return;
  }
  SourceWriter whole(LineEndOf(kChoice.language));
  WriteOutput(kChoice, model, whole);
  const std::string text = whole.Text();
  if (kChoice.language == Language::Cpp) {
    CheckCpp(text);
  } else {
    CheckPascal(kChoice.mode, kChoice.unit, model, text);
  }
  if (!Sampled(hash)) {
    return;
  }
  std::vector<std::string> blocks;
  SourceWriter streamed(
      [&blocks](std::string_view block) {
        blocks.emplace_back(block);
        return true;
      },
      LineEndOf(kChoice.language));
  WriteOutput(kChoice, model, streamed);
  Check(streamed.Finish(), "a sink that took every block failed");
  CheckBlocks(blocks, SourceWriter::kBlock, LineEndOf(kChoice.language), text);
}

// The warnings and their places for every input. Writing them as text
// costs more than finding them, so a quarter of the inputs (by their hash)
// write what --check shows and another quarter the explanation; a sample
// writes both, and the explanation must end in what --check shows.
void FuzzDiagnostics(std::string_view bytes) {
  const std::uint64_t hash = HashOf(bytes);
  const DialogModel model = Analyse(bytes, hash, true);
  CheckDiagnostics(bytes, model);
  const bool sampled = Sampled(hash);
  const std::uint64_t text = (hash / kSample) % 4;
  std::string shown;
  if (sampled || text == 0) {
    SourceWriter warnings("\n");
    for (const Diagnostic& d : model.diagnostics().all()) {
      WriteDiagnostic(warnings, d, kDesignName, model.design.sourceLines);
    }
    shown = warnings.Text();
    CheckWarnings(model, kDesignName, shown);
  }
  if (sampled || text == 1) {
    SourceWriter explanation("\n");
    WriteExplanation(explanation, model, kDesignName);
    CheckExplanation(model, explanation.Text(),
                     sampled ? std::optional<std::string_view>(shown) : std::nullopt);
  }
}

// The preview in one of the forms --preview writes, the one the input's
// hash picks; on a sample in all six, each form compared with the others.
// Each form draws the screen anew, which costs more than all the rest of
// an execution.
void FuzzPreview(std::string_view bytes) {
  const std::uint64_t hash = HashOf(bytes);
  const DialogModel model = Analyse(bytes, hash, true);
  using preview::Colors;
  // Either library's screen, as the hash picks. The checks read a picture
  // a code page character a cell; tvision's cells hold UTF-8 with its
  // combining marks, so its screen is drawn in every form for the
  // sanitizers alone.
  const Language language = (hash >> 40) % 2 != 0 ? Language::Cpp : Language::Pascal;
  if (language == Language::Cpp) {
    for (const bool crop : {false, true}) {
      const std::size_t rows = preview::PreviewLines(model, language, Colors::Plain, crop).size();
      Check(preview::PreviewLines(model, language, Colors::Terminal, crop).size() == rows,
            "the C++ preview's forms of other heights", "");
      Check(preview::PictureLines(model, language, crop).size() == rows + 2,
            "the C++ picture of another height than its preview", "");
    }
    return;
  }
  if (!Sampled(hash)) {
    const auto form = static_cast<PreviewForm>((hash / kSample) % 3);
    const bool crop = (hash / kSample / 3) % 2 != 0;
    CheckPreviewForm(
        form, crop,
        form == PreviewForm::Picture
            ? preview::PictureLines(model, language, crop)
            : preview::PreviewLines(model, language,
                                    form == PreviewForm::Plain ? Colors::Plain : Colors::Terminal,
                                    crop));
    return;
  }
  const PreviewForms whole{preview::PreviewLines(model, language, Colors::Plain),
                           preview::PreviewLines(model, language, Colors::Terminal),
                           preview::PictureLines(model, language)};
  const PreviewForms cropped{preview::PreviewLines(model, language, Colors::Plain, true),
                             preview::PreviewLines(model, language, Colors::Terminal, true),
                             preview::PictureLines(model, language, true)};
  CheckPreview(whole, cropped);
}

}  // namespace
}  // namespace boxsmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace boxsmith::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (kOutput == Output::Diagnostics) {
    FuzzDiagnostics(bytes);
  } else if (kOutput == Output::Preview) {
    FuzzPreview(bytes);
  } else {
    FuzzWriter(bytes);
  }
  return 0;
}
