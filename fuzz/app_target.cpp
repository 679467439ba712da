// Arbitrary bytes as an application drawing (--app), through its reading,
// its model, the explanation and the diagnostics. Besides not crashing,
// what is decided must hang together: every place is in the file, every
// index names what it should, and no number is given to two commands.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "check.h"
#include "design/app_drawing.h"
#include "design/byte_source.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/app_explanation.h"
#include "emit/source_writer.h"
#include "model/application_model.h"

namespace boxsmith::fuzz {
namespace {

constexpr std::string_view kDesignName = "app.txt";

// A place at a line the file has (a warning or an error points at it).
void CheckPlace(const ApplicationModel& model, int line, int column, std::string_view what) {
  // Lines count from 1: in a file of 3 lines, 1 to 3 pass while 0 and 4 abort. With no source
  // lines every place fails.
  Check(line >= 1 && line <= static_cast<int>(model.sourceLines.size()), what);
  // Only the lower bound is held here, so a column past the end of its line passes.
  Check(column >= 1, what);
}

void CheckModel(const ApplicationModel& model) {
  const int menus = static_cast<int>(model.menus.size());
  const int commands = static_cast<int>(model.commands.size());
  Check(model.barMenus >= 0 && model.barMenus <= menus, "more bar menus than menus");
  for (int m = 0; m < menus; ++m) {
    const AppMenu& menu = model.menus[static_cast<std::size_t>(m)];
    // The bar's menus must come first in the list: with barMenus 2, menus 0 and 1 need a negative
    // parent, and each menu from 2 on a parent of 0 or more.
    Check((m < model.barMenus) == (menu.parent < 0),
          "a bar menu with a parent, or a submenu without");
    Check(menu.parent < menus, "a parent that is no menu");
    for (const AppItem& item : menu.items) {
      // A negative submenu or command stands for none, so only the upper bounds are tested.
      Check(item.submenu < menus, "a submenu that is no menu");
      Check(item.submenu != m, "a menu that opens itself");
      Check(item.command < commands, "a command that is not declared");
      Check(!item.separator || (item.command < 0 && item.submenu < 0), "a separator that sends");
      // One recorded error anywhere in the drawing excuses every key text left without a code.
      Check(item.keyText.empty() || !item.keyCode.empty() || !model.diagnostics.errors().empty(),
            "an unknown key text read without an error");
    }
  }
  for (const AppStatusEntry& entry : model.status) {
    Check(entry.command < commands, "a status key's command that is not declared");
  }
  std::set<int> numbers;
  for (const AppCommand& command : model.commands) {
    Check(command.name.size() > 2 && command.name.starts_with("cm"), "a command not named cm...");
    // Numbers are compared only among the commands not marked library, and only in a drawing
    // without errors.
    if (!command.library && model.diagnostics.errors().empty()) {
      // insert gives false in second when the number is already in the set.
      Check(numbers.insert(command.number).second, "a number given to two commands", command.name);
      // 99 and 256 abort, 100, 255 and 1000 pass; 65535 is the most an unsigned 16-bit command
      // holds.
      Check((command.number >= 100 && command.number <= 255) ||
                (command.number >= 1000 && command.number <= 65535),
            "a number the libraries keep", command.name);
    }
  }
  for (const Diagnostic& d : model.diagnostics.all()) {
    CheckPlace(model, d.line, d.column, "a warning off the file");
  }
  for (const DesignError& e : model.diagnostics.errors()) {
    CheckPlace(model, e.line, e.column, "an error off the file");
  }
}

}  // namespace
}  // namespace boxsmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace boxsmith;
  using namespace boxsmith::fuzz;
  // The view borrows the fuzzer's buffer, which lasts for this call; an empty input makes an empty
  // view.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MemorySource source(bytes);
  std::optional<AppDrawing> drawing = ReadAppDrawing(source, true);
  // Check aborts on failure, so the dereference below always has a drawing.
  Check(drawing.has_value(), "a source in memory failed to read");
  ApplicationModel model = BuildApplicationModel(std::move(*drawing));
  // Sorted before CheckModel, so the places checked are those the sort left.
  model.diagnostics.SortByPlace();
  CheckModel(model);
  SourceWriter out("\n");
  WriteAppExplanation(out, model, kDesignName);
  for (const DesignError& error : model.diagnostics.errors()) {
    WriteError(out, error, kDesignName, model.sourceLines);
  }
  // The explanation is written ahead of the errors, so the text must open with app.txt.
  Check(out.Text().starts_with(kDesignName), "an explanation that does not name the drawing");
  return 0;
}
