#include <cstddef>

#include "emit/app_cpp/app_cpp.h"
#include "emit/cpp/cpp_dialog.h"
#include "emit/cpp/cpp_text.h"
#include "emit/template.h"
#include "model/commands.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

constexpr std::string_view kIndent = "    ";

// Its functions are inline and its constants guarded, as a dialog's header
// has them, so that several sources of one program include it and the
// dialogs' headers beside it.
constexpr Template kHead = R"(
// The application drawn in $designFile$, made by BOXSMITH: do not edit this
// file. To change the application, edit the drawing and run
// "$regenerate$".
#pragma once

)";

constexpr Template kHintHead = R"(
// The hint a status line shows while an item or a dialog's control with this
// help context is highlighted ("" for any other), for its hint() to return.
inline const char* $hint$(ushort ctx)
{
)";

constexpr Template kHintTail = R"(
    return "";
}

// The status line, which shows the hint of what is highlighted.
class $statusClass$ : public TStatusLine
{
public:
    $statusClass$(const TRect& bounds, TStatusDef& defs) : TStatusLine(bounds, defs) {}
    const char* hint(ushort ctx) override { return $hint$(ctx); }
};

// The menu bar, for TProgInit.
inline TMenuBar* $menuBar$(TRect r)
{
    r.b.y = r.a.y + 1;
)";

// F10 opens the menus as the library's standard status line binds it: a
// key with no text, shown nowhere.
constexpr Template kStatusLine = R"(
}

// The status line, for TProgInit.
inline TStatusLine* $statusLine$(TRect r)
{
    r.a.y = r.b.y - 1;
    return new $statusClass$(r,
        *new TStatusDef(0, 0xFFFF) +
            $keys$
            *new TStatusItem(0, kbF10, cmMenu));
}

// What each dialog the program shows was last closed with, but by Cancel or
// Esc: it opens with that the next time. Each starts with the values its
// dialog is drawn with.
struct $records$
{
)";

constexpr Template kRecordsBody = R"(

    $records$()
    {
        $initRecords$
    }
    ~$records$()
    {
        $doneRecords$
    }
)";

constexpr Template kRecordsTail = R"(
    $records$(const $records$&) = delete;
    $records$& operator=(const $records$&) = delete;
};

// Answers a command whose item shows a dialog: shows it with its record in
// records, and hands the command it was closed with on to the program, as
// if sent afresh, unless that is OK or Cancel. Returns whether it answered
// the event, which the caller then clears.
inline bool $dispatch$($records$& records, TEvent& event)
{
)";

constexpr Template kNoDialogs = R"(
    static_cast<void>(records);
    static_cast<void>(event);
    return false;
}
)";

constexpr Template kDispatchHead = R"(
    if (event.what != evCommand)
        return false;
    ushort closed;
)";

constexpr Template kDispatchTail = R"(
    else
        return false;
    if (closed != cmOK && closed != cmCancel)
    {
        TEvent next;
        next.what = evCommand;
        next.message.command = closed;
        next.message.infoPtr = nullptr;
        TProgram::application->putEvent(next);
    }
    return true;
}
)";

const AppMenu& MenuAt(const ApplicationModel& model, int m) {
  return model.menus[static_cast<std::size_t>(m)];
}

std::string_view KeyOr(const std::string& code) {
  return code.empty() ? std::string_view("kbNoKey") : std::string_view(code);
}

// The Alt key of a bar title's hotkey, which drops its menu.
std::string TitleKey(char hotkey) {
  if (!IsAsciiLetterOrDigit(hotkey)) {
    return "kbNoKey";
  }
  return std::string("kbAlt") + AsciiUpper(hotkey);
}

void WriteItem(SourceWriter& out, const ApplicationModel& model, const AppItem& item,
               std::string_view after);

// A menu's items joined by "+", the last followed by after.
void WriteItems(SourceWriter& out, const ApplicationModel& model, const AppMenu& menu,
                std::string_view after) {
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    WriteItem(out, model, menu.items[i], i + 1 == menu.items.size() ? after : " +");
  }
}

// A submenu opens from an item that holds its menu; the library's "+" of
// a submenu's chain takes plain items only.
void WriteItem(SourceWriter& out, const ApplicationModel& model, const AppItem& item,
               std::string_view after) {
  if (item.separator) {
    out.Line("newLine()", after);
  } else if (item.submenu >= 0) {
    const AppMenu& menu = MenuAt(model, item.submenu);
    if (menu.items.empty()) {
      out.Line("*new TMenuItem(", CppQuoted{item.text}, ", kbNoKey, new TMenu, hcNoContext)",
               after);
      return;
    }
    out.Line("*new TMenuItem(", CppQuoted{item.text}, ", kbNoKey, new TMenu(");
    out.Indented(kIndent, [&] {
      WriteItems(out, model, menu, std::string("), hcNoContext)") + std::string(after));
    });
  } else {
    const std::string_view help =
        item.helpContext.empty() ? std::string_view("hcNoContext") : item.helpContext;
    if (item.keyText.empty()) {
      out.Line("*new TMenuItem(", CppQuoted{item.text}, ", ", model.Command(item.command).name,
               ", ", KeyOr(item.keyCode), ", ", help, ")", after);
    } else {
      out.Line("*new TMenuItem(", CppQuoted{item.text}, ", ", model.Command(item.command).name,
               ", ", KeyOr(item.keyCode), ", ", help, ", ", CppQuoted{item.keyText}, ")", after);
    }
  }
}

void WriteBar(SourceWriter& out, const ApplicationModel& model) {
  if (model.barMenus == 0) {
    out.Line(kIndent, "return new TMenuBar(r, new TMenu);");
    return;
  }
  out.Line(kIndent, "return new TMenuBar(r,");
  out.Indented("        ", [&] {
    for (int m = 0; m < model.barMenus; ++m) {
      const AppMenu& menu = MenuAt(model, m);
      const std::string_view after = m + 1 == model.barMenus ? ");" : " +";
      out.Line("*new TSubMenu(", CppQuoted{menu.title}, ", ", TitleKey(menu.hotkey), ")",
               menu.items.empty() ? after : " +");
      out.Indented(kIndent, [&] { WriteItems(out, model, menu, after); });
    }
  });
}

std::string LowerFirst(std::string text) {
  if (!text.empty()) {
    text[0] = AsciiLower(text[0]);
  }
  return text;
}

// The record of a dialog, a member of the records.
std::string RecordOf(const AppCppDialog& dialog) {
  return LowerFirst(dialog.model->names.dialog) + "Data";
}

// The linked dialog an item of the command shows, or nullptr.
const AppCppDialog* DialogFor(const ApplicationModel& model, const AppCppNames& names,
                              int command) {
  for (const AppMenu& menu : model.menus) {
    for (const AppItem& item : menu.items) {
      if (item.command != command || item.dialogFile.empty()) {
        continue;
      }
      for (const AppCppDialog& dialog : names.dialogs) {
        if (dialog.file == item.dialogFile) {
          return &dialog;
        }
      }
    }
  }
  return nullptr;
}

}  // namespace

AppCppFunctions AppCppFunctionsOf(std::string_view identifier) {
  const std::string name(identifier);
  return {"init" + name + "MenuBar", "init" + name + "StatusLine", "T" + name + "StatusLine",
          LowerFirst(name) + "Hint",  name + "Records",            "dispatch" + name + "Command"};
}

void WriteAppHeader(SourceWriter& out, const ApplicationModel& model, const AppCppNames& names) {
  const AppCppFunctions functions = AppCppFunctionsOf(names.identifier);
  kHead.Write(out, {{"designFile", Commented(CppCommentText{names.design})},
                    {"regenerate", Commented(CppCommentText{names.regenerate})}});
  UsesSet uses = {"TEvent",     "TKeys",       "TMenu",      "TMenuBar",   "TMenuItem",
                  "TProgram",   "TRect",       "TStatusDef", "TStatusItem", "TStatusLine",
                  "TSubMenu"};
  for (const AppCommand& command : model.commands) {
    if (const std::string_view header = LibraryCommandUses(command.name); !header.empty()) {
      uses.insert(header);
    }
  }
  EmitUses(out, uses);
  out.Line("");

  // The program's commands and help contexts first: the dialogs' headers
  // declare theirs guarded, and the first declaration is the one kept.
  bool anyConstant = !model.helpContexts.empty();
  for (const AppCommand& command : model.commands) {
    if (!command.library) {
      EmitCommandConstant(out, {command.name, command.number}, true);
      anyConstant = true;
    }
  }
  for (const AppHelpContext& help : model.helpContexts) {
    EmitCommandConstant(out, {help.name, help.number}, true);
  }
  if (anyConstant) {
    out.Line("");
  }
  for (const AppCppDialog& dialog : names.dialogs) {
    out.Line("#include \"", dialog.header, "\"");
  }
  if (!names.dialogs.empty()) {
    out.Line("");
  }

  kHintHead.Write(out, {{"hint", functions.hint}});
  for (const AppHelpContext& help : model.helpContexts) {
    if (!help.hint.empty()) {
      out.Line(kIndent, "if (ctx == ", help.name, ')');
      out.Line(kIndent, kIndent, "return ", CppQuoted{help.hint}, ';');
    }
  }
  kHintTail.Write(out, {{"hint", functions.hint},
                        {"statusClass", functions.statusClass},
                        {"menuBar", functions.menuBar}});
  WriteBar(out, model);

  const auto keys = [&] {
    for (const AppStatusEntry& entry : model.status) {
      out.Line("*new TStatusItem(", CppQuoted{entry.text}, ", ", entry.keyCode, ", ",
               model.Command(entry.command).name, ") +");
    }
  };
  kStatusLine.Write(out, {{"statusLine", functions.statusLine},
                          {"statusClass", functions.statusClass},
                          {"keys", keys},
                          {"records", functions.records}});
  for (const AppCppDialog& dialog : names.dialogs) {
    out.Line(kIndent, dialog.model->names.cpp.dataStruct, ' ', RecordOf(dialog), " = {};");
  }
  bool anyDrawn = false;
  for (const AppCppDialog& dialog : names.dialogs) {
    anyDrawn = anyDrawn || dialog.model->plan.valuesDrawn;
  }
  if (anyDrawn) {
    const auto initRecords = [&] {
      for (const AppCppDialog& dialog : names.dialogs) {
        if (dialog.model->plan.valuesDrawn) {
          out.Line(dialog.model->names.cpp.drawnFunction, '(', RecordOf(dialog), ");");
        }
      }
    };
    const auto doneRecords = [&] {
      for (const AppCppDialog& dialog : names.dialogs) {
        if (dialog.model->plan.valuesDrawn) {
          out.Line(dialog.model->names.cpp.freeFunction, '(', RecordOf(dialog), ");");
        }
      }
    };
    kRecordsBody.Write(out, {{"records", functions.records},
                             {"initRecords", initRecords},
                             {"doneRecords", doneRecords}});
  }
  kRecordsTail.Write(out, {{"records", functions.records}, {"dispatch", functions.dispatch}});
  if (names.dialogs.empty()) {
    kNoDialogs.Write(out);
    return;
  }
  kDispatchHead.Write(out);
  bool first = true;
  for (std::size_t c = 0; c < model.commands.size(); ++c) {
    if (const AppCppDialog* dialog = DialogFor(model, names, static_cast<int>(c))) {
      out.Line(kIndent, first ? "if" : "else if", " (event.message.command == ",
               model.commands[c].name, ')');
      out.Line(kIndent, kIndent, "closed = ", dialog->model->names.cpp.execFunction, "(records.",
               RecordOf(*dialog), ");");
      first = false;
    }
  }
  kDispatchTail.Write(out);
}

}  // namespace boxsmith
