/*
 * Produces C++ for one design in two ways and builds a C++ function that tests the resulting data
 * struct. WriteCppOutputs runs the built tool as a process and leaves files on disk, while ModelOf
 * and CppOutput work in memory: bytes become a model, and the model becomes the text of one mode.
 * HeaderCheckFunction takes the same model and returns source text; nothing is checked until that
 * text is compiled with the model's header and run. It walks the plan's fields several times, and
 * the generated statements rely on the order of those passes.
 */
#include "compile/cpp_sources.h"

#include <optional>

#include "design/byte_source.h"
#include "model/commands.h"
#include "emit/cpp/cpp_output.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;

std::string WriteCppOutputs(const fs::path& design, const fs::path& directory,
                            const std::vector<std::string>& options) {
  fs::create_directories(directory);
  const std::string name = design.filename().string();
  // Overwriting lets a directory be used again for a design of the same name.
  fs::copy_file(design, directory / name, fs::copy_options::overwrite_existing);
  const std::vector<std::vector<std::string>> runs = {
      {name, "--lang=cpp"}, {name, "--lang=cpp", "-P"}, {name, "--lang=cpp", "-R"}};
  // Paired by index with runs, so a new run needs its output at the same position.
  const std::string outputs[] = {HeaderOf(design).string(), "testdial.cpp", "genres.cpp"};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    std::vector<std::string> arguments = runs[i];
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ToolResult result = RunTool(directory, arguments);
    // The first failing run ends the work, so later outputs are not attempted.
    if (result.status != 0 || !fs::exists(directory / outputs[i])) {
      return "the tool ended with status " + std::to_string(result.status) + " writing " +
             outputs[i] + ": " + result.console;
    }
  }
  return {};
}

fs::path HeaderOf(const fs::path& design) {
  // Directories are dropped first, so designs/login.txt gives the relative name login.hpp.
  return fs::path(design.filename()).replace_extension(".hpp");
}

DialogModel ModelOf(const std::string& bytes, const ModelOptions& options) {
  MemorySource source(bytes);
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  // A design that yields no model gives a default-constructed one, with no error reported here.
  return model ? std::move(*model) : DialogModel{};
}

std::string CppOutput(RunMode mode, const DialogModel& model) {
  SourceWriter out(kCppLineEnd);
  WriteCpp(mode, model, out);
  return out.Text();
}

namespace {

// Distinct for each field and each position: a field read from the wrong
// place of the struct shows up.
std::string FieldText(std::size_t field, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // Field 0 starts at 'a', field 1 at 'h', field 2 at 'o'; starts repeat only after 26 fields.
    // Plain letters need no escaping in the generated literal.
    text.push_back(static_cast<char>('a' + (field * 7 + static_cast<std::size_t>(i)) % 26));
  }
  return text;
}

}  // namespace

std::string HeaderCheckFunction(const DialogModel& model) {
  const std::string type = model.names.cpp.dataStruct;
  // Goes unescaped into an identifier and a printf format, so it must suit both, as D17 does.
  const std::string dialog = model.names.dialog;
  std::string f = "static int check" + dialog + "()\n{\n";
  f += "    TDialog* dialog = " + model.names.cpp.newFunction + "();\n";
  // C++ has no empty struct: without fields, the struct has one byte of its
  // own and the dialog no data at all.
  const std::string size = model.plan.FieldCount() == 0 ? "0" : "sizeof(" + type + ")";
  // A wrong size returns before setData and getData, which would otherwise copy past the struct or
  // leave part of it out.
  f += "    if (dialog->dataSize() != " + size + ")\n    {\n";
  // The sweep finds the failing design by the name and colon that start a printed line.
  f += "        std::printf(\"" + dialog + ": sizeof %zu, dataSize %u\\n\", sizeof(" + type +
       "), dialog->dataSize());\n";
  f += "        TObject::destroy(dialog);\n        return 1;\n    }\n";
  f += "    int failures = 0;\n";
  f += "    " + type + " sent;\n    std::memset(&sent, 0, sizeof sent);\n";
  std::size_t k = 0;
  for (const ViewNode& node : model.plan.Fields()) {
    const DataField& field = node.Field();
    const std::string m(field.MemberName());
    if (field.transfers == Transfer::Text) {
      // Copies exactly the field's length without the literal's terminator; whatever follows in
      // the member keeps the zeros from memset.
      f += "    std::memcpy(sent." + m + ", \"" + FieldText(k, field.length) +
           "\", " + std::to_string(field.length) + ");\n";
    } else if (field.transfers == Transfer::List) {
      // A collection of the list's own, freed once the dialog is gone.
      f += "    sent." + m + ".items = new TListItems(4, 4);\n";
      for (const char* item : {"One", "Two", "Three"}) {
        f += "    sent." + m + ".items->insert(newStr(\"" + item + "\"));\n";
      }
      // Stays within the three items: field 4 selects 1.
      f += "    sent." + m + ".selection = " + std::to_string(k % 3) + ";\n";
    } else if (field.transfers == Transfer::MemoText) {
      // Field 2 sends length 3 and the text "opq".
      f += "    sent." + m + ".length = " + std::to_string(k + 1) + ";\n";
      f += "    std::memcpy(sent." + m + ".buffer, \"" + FieldText(k, static_cast<int>(k) + 1) +
           "\", " + std::to_string(k + 1) + ");\n";
    } else {
      // Gives 257 (0x0101) for field 0 and 514 (0x0202) for field 1, so both low bytes carry a
      // value.
      f += "    sent." + m + " = " + std::to_string(257 * (k + 1)) + ";\n";
    }
    ++k;
  }
  f += "    dialog->setData(&sent);\n";
  // The fill differs from the zeros in sent, so a member that getData leaves untouched does not
  // pass as zero.
  f += "    " + type + " got;\n    std::memset(&got, 0x55, sizeof got);\n";
  f += "    dialog->getData(&got);\n";
  // Each member as the dialog gives it back; a list's record has padding
  // that getData writes as it pleases.
  const auto compare = [&](const std::string& a, const std::string& what) {
    for (const ViewNode& node : model.plan.Fields()) {
      const DataField& field = node.Field();
      const std::string m(field.MemberName());
      // A list must return the same collection pointer, not an equal copy. Text and memo members
      // are compared over their full size, including the zeros after the text.
      const std::string differs =
          field.transfers == Transfer::List
              ? a + "." + m + ".items != got." + m + ".items || " + a + "." + m +
                    ".selection != got." + m + ".selection"
          : field.transfers == Transfer::Text || field.transfers == Transfer::MemoText
              ? "std::memcmp(&" + a + "." + m + ", &got." + m + ", sizeof got." + m + ") != 0"
              : a + "." + m + " != got." + m;
      f += "    if (" + differs + ")\n    {\n";
      f += "        std::printf(\"" + dialog + ": " + what + m + " differs after getData\\n\");\n";
      f += "        ++failures;\n    }\n";
    }
  };
  compare("sent", "");
  f += "    TObject::destroy(dialog);\n";
  for (const ViewNode& node : model.plan.Fields()) {
    if (node.Field().transfers == Transfer::List) {
      f += "    TObject::destroy(sent." + std::string(node.Field().MemberName()) + ".items);\n";
    }
  }
  if (model.plan.valuesDrawn) {
    // The drawn values come back whole through a dialog of their own.
    const CppNames& names = model.names.cpp;
    f += "    " + type + " drawn = {};\n    " + names.drawnFunction + "(drawn);\n";
    f += "    dialog = " + names.newFunction + "();\n    dialog->setData(&drawn);\n";
    // Filled again so that results of the first round cannot pass for the drawn values.
    f += "    std::memset(&got, 0x55, sizeof got);\n    dialog->getData(&got);\n";
    compare("drawn", "the drawn ");
    f += "    TObject::destroy(dialog);\n    " + names.freeFunction + "(drawn);\n";
  }
  // The sweep's main adds these counts up and returns the sum as its exit status.
  f += "    return failures;\n}\n";
  return f;
}

}  // namespace boxsmith::testing
