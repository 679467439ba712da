#include "model/application_model.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "design/app_legend.h"
#include "design/menu_bar.h"
#include "model/commands.h"
#include "model/identifiers.h"
#include "model/library_help.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// The item texts whose library command has a name of its own; every other
// text that names a library command ("Cut", "Tile") sends it by its name.
constexpr std::pair<std::string_view, std::string_view> kLibraryTexts[] = {
    {"exit", "cmQuit"},
    {"previous", "cmPrev"},
    {"sizemove", "cmResize"},
};

// The bytes of a menu's title or an item's text that Free Vision keeps.
constexpr std::size_t kMenuTextBytes = 31;

// An item, by its menu and its place in it.
struct Target {
  int menu = -1;
  int item = -1;
};

// The first letter or digit not yet taken, marked "~x~"; 0 when none is free.
std::string MarkFreeLetter(std::string_view text, std::string& taken, char& chosen) {
  chosen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsAsciiLetterOrDigit(c) && taken.find(AsciiUpper(c)) == std::string::npos) {
      chosen = c;
      taken.push_back(AsciiUpper(c));
      return std::string(text.substr(0, i)) + '~' + c + '~' + std::string(text.substr(i + 1));
    }
  }
  return std::string(text);
}

// Where a hotkey is decided: the text as drawn, and what it becomes.
struct HotkeyPlace {
  std::string_view drawn;
  std::string* text;
  char* hotkey;
  bool* hotkeyDrawn;
};

// Hotkeys for the titles of one bar or one menu: a drawn "~" keeps its
// letter, and a text without one gets the first letter that neither a
// drawn one nor a text before it has taken.
void DecideHotkeys(const std::vector<HotkeyPlace>& places) {
  std::string taken;
  for (const HotkeyPlace& place : places) {
    if (const char marked = MarkedLetter(place.drawn)) {
      taken.push_back(AsciiUpper(marked));
    }
  }
  for (const HotkeyPlace& place : places) {
    if (const char marked = MarkedLetter(place.drawn)) {
      *place.text = std::string(place.drawn);
      *place.hotkey = marked;
      *place.hotkeyDrawn = true;
    } else {
      *place.text = MarkFreeLetter(Unmarked(place.drawn), taken, *place.hotkey);
    }
  }
}

class Builder {
 public:
  explicit Builder(AppDrawing& drawing) : drawing_(drawing) {
    model_.sourceLines = std::move(drawing.sourceLines);
    model_.diagnostics = std::move(drawing.diagnostics);
    model_.statusLine = drawing.statusLine;
    model_.legendLine = drawing.legendLine;
  }

  ApplicationModel Build() {
    LinkMenus();
    DecideAllHotkeys();
    NoteCutTexts();
    ReadStatus();
    ApplyLegend();
    DecideCommands();
    NumberCommands();
    DecideHelpContexts();
    return std::move(model_);
  }

 private:
  DiagnosticList& notes() { return model_.diagnostics; }

  // The bar's menus, then each submenu as an item opens it; every box
  // belongs to one title or item.
  void LinkMenus() {
    std::map<std::string, int> boxes;  // a title's name, the box's index
    std::vector<bool> used(drawing_.boxes.size(), false);
    for (std::size_t b = 0; b < drawing_.boxes.size(); ++b) {
      const MenuBox& box = drawing_.boxes[b];
      if (box.title.empty() || !box.closed) {
        used[b] = true;  // told of as it was read
        continue;
      }
      if (!boxes.emplace(NameKey(box.title), static_cast<int>(b)).second) {
        notes().ReportError(ErrorKind::MenuBoxTwice, box.line, box.titleColumn,
                            Unmarked(box.title));
        used[b] = true;
      }
    }
    const auto boxFor = [&](std::string_view title) {
      const std::string key = NameKey(title);
      const auto found = key.empty() ? boxes.end() : boxes.find(key);
      return found == boxes.end() ? -1 : found->second;
    };
    for (const BarTitle& title : drawing_.bar) {
      AppMenu menu;
      menu.title = title.text;
      menu.line = 1;
      menu.column = title.column;
      model_.menus.push_back(std::move(menu));
      drawn_.push_back(title.text);
      // A second title of one name gets no box: the first has it.
      const int b = boxFor(title.text);
      const bool first = b >= 0 && !menuOfBox_.contains(b);
      boxOf_.push_back(first ? b : -1);
      if (first) {
        menuOfBox_[b] = static_cast<int>(model_.menus.size() - 1);
      }
    }
    model_.barMenus = static_cast<int>(model_.menus.size());
    // The bar's boxes are theirs before any item's.
    for (int m = 0; m < model_.barMenus; ++m) {
      if (boxOf_[static_cast<std::size_t>(m)] >= 0) {
        used[static_cast<std::size_t>(boxOf_[static_cast<std::size_t>(m)])] = true;
      }
    }
    for (std::size_t m = 0; m < model_.menus.size(); ++m) {
      const int b = boxOf_[m];
      if (b < 0) {
        const AppMenu& menu = model_.menus[m];
        notes().Report(Warning::EmptyMenu, menu.line, menu.column, Unmarked(drawn_[m]));
        continue;
      }
      const MenuBox& box = drawing_.boxes[static_cast<std::size_t>(b)];
      model_.menus[m].boxLine = box.line;
      model_.menus[m].boxColumn = box.left;
      for (const MenuRow& row : box.rows) {
        AppItem item;
        item.separator = row.separator;
        item.line = row.line;
        item.column = row.column;
        item.keyText = row.keyText;
        item.keyCode = row.keyCode;
        model_.menus[m].items.push_back(std::move(item));
        itemDrawn_[{static_cast<int>(m), static_cast<int>(model_.menus[m].items.size() - 1)}] =
            row.text;
        if (row.opensSubmenu) {
          OpenSubmenu(static_cast<int>(m), row, boxFor(row.text), used);
        }
      }
    }
    for (std::size_t b = 0; b < drawing_.boxes.size(); ++b) {
      if (!used[b]) {
        const MenuBox& box = drawing_.boxes[b];
        notes().ReportError(ErrorKind::UnknownMenuBox, box.line, box.titleColumn,
                            Unmarked(box.title));
      }
    }
  }

  // Gives the last item of menu m its submenu: the menu of box b when
  // another item opened it already, else a new one (empty when b is -1).
  // An item that would open a menu it can be reached from is an error: the
  // menus would never end.
  void OpenSubmenu(int m, const MenuRow& row, int b, std::vector<bool>& used) {
    AppItem& item = model_.menus[static_cast<std::size_t>(m)].items.back();
    if (b >= 0) {
      if (const auto opened = menuOfBox_.find(b); opened != menuOfBox_.end()) {
        if (Reaches(opened->second, m)) {
          notes().ReportError(ErrorKind::SubmenuLoop, row.line, row.column, Unmarked(row.text));
          b = -1;
        } else {
          item.submenu = opened->second;
          return;
        }
      }
    }
    if (b >= 0) {
      used[static_cast<std::size_t>(b)] = true;
    }
    AppMenu submenu;
    submenu.title = row.text;
    submenu.line = row.line;
    submenu.column = row.column;
    submenu.parent = m;
    const int index = static_cast<int>(model_.menus.size());
    item.submenu = index;
    model_.menus.push_back(std::move(submenu));
    drawn_.push_back(row.text);
    boxOf_.push_back(b);
    if (b >= 0) {
      menuOfBox_[b] = index;
    }
  }

  // Whether menu to is menu from or is opened from it, through the
  // submenus linked so far.
  bool Reaches(int from, int to) const {
    std::vector<int> pending = {from};
    std::vector<bool> seen(model_.menus.size(), false);
    while (!pending.empty()) {
      const int at = pending.back();
      pending.pop_back();
      if (at == to) {
        return true;
      }
      if (seen[static_cast<std::size_t>(at)]) {
        continue;
      }
      seen[static_cast<std::size_t>(at)] = true;
      for (const AppItem& item : model_.menus[static_cast<std::size_t>(at)].items) {
        if (item.submenu >= 0) {
          pending.push_back(item.submenu);
        }
      }
    }
    return false;
  }

  void DecideAllHotkeys() {
    std::vector<HotkeyPlace> bar;
    for (int m = 0; m < model_.barMenus; ++m) {
      AppMenu& menu = model_.menus[static_cast<std::size_t>(m)];
      bar.push_back(
          {drawn_[static_cast<std::size_t>(m)], &menu.title, &menu.hotkey, &menu.hotkeyDrawn});
    }
    DecideHotkeys(bar);
    for (std::size_t m = 0; m < model_.menus.size(); ++m) {
      std::vector<HotkeyPlace> items;
      for (std::size_t i = 0; i < model_.menus[m].items.size(); ++i) {
        AppItem& item = model_.menus[m].items[i];
        if (!item.separator) {
          const std::string& drawn = itemDrawn_[{static_cast<int>(m), static_cast<int>(i)}];
          items.push_back({drawn, &item.text, &item.hotkey, &item.hotkeyDrawn});
        }
      }
      DecideHotkeys(items);
    }
    // A submenu is titled as the item that opens it.
    for (AppMenu& menu : model_.menus) {
      for (const AppItem& item : menu.items) {
        if (item.submenu >= 0) {
          AppMenu& submenu = model_.menus[static_cast<std::size_t>(item.submenu)];
          submenu.title = item.text;
          submenu.hotkey = item.hotkey;
          submenu.hotkeyDrawn = item.hotkeyDrawn;
        }
      }
    }
  }

  // Free Vision keeps a menu's texts in strings of 31 bytes (the marks of
  // a hotkey, handed out here too, take two of them); tvision keeps them
  // whole. A submenu's title is its item's text; key texts are all shorter.
  void NoteCutTexts() {
    const auto note = [&](const std::string& text, int line, int column) {
      if (text.size() > kMenuTextBytes) {
        notes().Report(Warning::MenuTextCut, line, column, text, std::to_string(text.size()));
      }
    };
    for (int m = 0; m < model_.barMenus; ++m) {
      const AppMenu& menu = model_.menus[static_cast<std::size_t>(m)];
      note(menu.title, menu.line, menu.column);
    }
    for (const AppMenu& menu : model_.menus) {
      for (const AppItem& item : menu.items) {
        if (!item.separator) {
          note(item.text, item.line, item.column);
        }
      }
    }
  }

  void ReadStatus() {
    for (const StatusEntry& drawn : drawing_.status) {
      AppStatusEntry entry;
      entry.text = drawn.text;
      entry.keyText = drawn.keyText;
      entry.keyCode = drawn.keyCode;
      entry.line = drawing_.statusLine;
      entry.column = drawn.column;
      model_.status.push_back(std::move(entry));
      statusWords_.push_back(drawn.words);
    }
  }

  // The items a name stands for, in the menus' order.
  std::vector<Target> ItemsNamed(std::string_view name) {
    std::vector<Target> targets;
    const std::string key = NameKey(name);
    if (key.empty()) {
      return targets;
    }
    for (const auto& [at, text] : itemDrawn_) {
      const AppItem& item = Item(at.first, at.second);
      if (!item.separator && NameKey(text) == key) {
        targets.push_back({at.first, at.second});
      }
    }
    return targets;
  }

  AppItem& Item(int menu, int item) {
    return model_.menus[static_cast<std::size_t>(menu)].items[static_cast<std::size_t>(item)];
  }

  // The legend's properties, given to the items they name or to the status
  // keys by their key texts.
  void ApplyLegend() {
    // What each item or key was given already, for telling of a second time.
    std::map<std::pair<std::pair<int, int>, AppPropertyKind>, bool> given;
    for (const AppLegendEntry& entry : drawing_.legend) {
      const LegendPlace& place = entry.name.place;
      const std::vector<Target> targets = ItemsNamed(entry.name.text);
      if (targets.size() > 1) {
        std::string menus;
        for (const Target& t : targets) {
          const std::string title = Unmarked(drawn_[static_cast<std::size_t>(t.menu)]);
          if (menus.find("'" + title + "'") == std::string::npos) {
            menus += (menus.empty() ? "'" : ", '") + title + "'";
          }
        }
        notes().ReportError(ErrorKind::AmbiguousAppName, place.line, place.column, entry.name.text,
                            menus);
        continue;
      }
      int statusKey = -1;
      if (targets.empty()) {
        for (std::size_t s = 0; s < model_.status.size() && statusKey < 0; ++s) {
          if (SameLetters(model_.status[s].keyText, entry.name.text)) {
            statusKey = static_cast<int>(s);
          }
        }
        if (statusKey < 0) {
          notes().ReportError(ErrorKind::UnknownAppName, place.line, place.column, entry.name.text);
          continue;
        }
      }
      for (const AppProperty& property : entry.properties) {
        const std::pair<int, int> whom = targets.empty()
                                             ? std::pair(-1, statusKey)
                                             : std::pair(targets[0].menu, targets[0].item);
        if (!given.emplace(std::pair(whom, property.kind), true).second) {
          notes().ReportError(ErrorKind::PropertyTwice, property.place.line, property.place.column,
                              KeywordOf(property.kind));
          continue;
        }
        if (targets.empty()) {
          GiveStatusKey(static_cast<std::size_t>(statusKey), property);
        } else {
          GiveItem(Item(targets[0].menu, targets[0].item), property);
        }
      }
    }
  }

  static std::string_view KeywordOf(AppPropertyKind kind) {
    switch (kind) {
      case AppPropertyKind::Command:
        return "command";
      case AppPropertyKind::Help:
        return "help";
      case AppPropertyKind::Dialog:
        return "dialog";
    }
    return {};
  }

  void GiveStatusKey(std::size_t s, const AppProperty& property) {
    if (property.kind != AppPropertyKind::Command) {
      notes().ReportError(ErrorKind::AppPropertyMisfit, property.place.line, property.place.column,
                          KeywordOf(property.kind), "a status key");
      return;
    }
    statusCommands_[s] = property;
  }

  void GiveItem(AppItem& item, const AppProperty& property) {
    if (item.submenu >= 0) {
      notes().ReportError(ErrorKind::AppPropertyMisfit, property.place.line, property.place.column,
                          KeywordOf(property.kind), "an item that opens a submenu");
      return;
    }
    switch (property.kind) {
      case AppPropertyKind::Command:
        itemCommands_[{item.line, item.column}] = property;
        break;
      case AppPropertyKind::Help:
        item.hint = property.text;
        break;
      case AppPropertyKind::Dialog:
        item.dialogFile = property.text;
        item.dialogPlace = property.argumentPlace;
        break;
    }
  }

  // The command's index, added when it is new; letter case does not tell
  // commands apart, as Pascal reads them.
  int CommandIndex(const std::string& name) {
    for (std::size_t i = 0; i < model_.commands.size(); ++i) {
      if (SameLetters(model_.commands[i].name, name)) {
        return static_cast<int>(i);
      }
    }
    AppCommand command;
    const std::string_view library = LibraryCommand(name);
    command.library = !library.empty();
    command.name = command.library ? std::string(library) : name;
    model_.commands.push_back(std::move(command));
    return static_cast<int>(model_.commands.size() - 1);
  }

  // The command named, or the text's own; -1 and an error when the text
  // gives none.
  int CommandOf(const AppProperty* given, std::string_view text, int line, int column,
                std::string_view what) {
    if (given != nullptr) {
      const int index = CommandIndex(given->text);
      numbered_.push_back({index, *given});
      return index;
    }
    const std::string name = DefaultAppCommand(text);
    if (name.size() <= 2) {
      notes().ReportError(ErrorKind::NoCommand, line, column, text, what);
      return -1;
    }
    return CommandIndex(name);
  }

  void DecideCommands() {
    for (std::size_t m = 0; m < model_.menus.size(); ++m) {
      for (std::size_t i = 0; i < model_.menus[m].items.size(); ++i) {
        AppItem& item = model_.menus[m].items[i];
        if (item.separator || item.submenu >= 0) {
          continue;
        }
        const auto given = itemCommands_.find({item.line, item.column});
        const AppProperty* property = given == itemCommands_.end() ? nullptr : &given->second;
        item.commandGiven = property != nullptr;
        item.command = CommandOf(property, Unmarked(item.text), item.line, item.column, "item");
      }
    }
    for (std::size_t s = 0; s < model_.status.size(); ++s) {
      AppStatusEntry& entry = model_.status[s];
      const auto given = statusCommands_.find(s);
      if (given != statusCommands_.end()) {
        entry.from = AppStatusEntry::From::Legend;
        entry.command = CommandOf(&given->second, {}, 0, 0, {});
        continue;
      }
      // The first item its words name, in the menus' order.
      const std::vector<Target> named = ItemsNamed(statusWords_[s]);
      const auto sends = std::find_if(named.begin(), named.end(), [&](const Target& t) {
        return Item(t.menu, t.item).command >= 0;
      });
      if (sends != named.end()) {
        entry.from = AppStatusEntry::From::Item;
        entry.itemMenu = sends->menu;
        entry.item = sends->item;
        entry.command = Item(sends->menu, sends->item).command;
        continue;
      }
      if (NameKey(statusWords_[s]).empty()) {
        notes().ReportError(ErrorKind::NoCommand, entry.line, entry.column, entry.text,
                            "status key");
        continue;
      }
      entry.command = CommandOf(nullptr, statusWords_[s], entry.line, entry.column, "status key");
    }
  }

  // The numbers the legend gives first, then the next free one for each
  // program's command that has none, in the order the commands are first sent.
  void NumberCommands() {
    CommandNumbering numbering(model_.commands);
    for (const auto& [index, property] : numbered_) {
      AppCommand& command = model_.commands[static_cast<std::size_t>(index)];
      if (!property.number) {
        continue;
      }
      const LegendPlace& at = property.numberPlace;
      if (command.library) {
        notes().ReportError(ErrorKind::LibraryCommandNumber, at.line, at.column, command.name);
      } else if (const auto fault = numbering.Give(index, *property.number)) {
        notes().ReportError(fault->kind, at.line, at.column, fault->subject, fault->detail);
      }
    }
    numbering.NumberTheRest();
  }

  // A help context for each command an item with a hint sends, numbered in
  // the menus' order. "hc" and the command's name, with the next number
  // from 2 when the libraries declare that name ("Cut" gives hcCut2).
  void DecideHelpContexts() {
    std::map<int, const AppItem*> hinted;  // a command, the item whose hint it shows
    CaseBlindNames taken;
    TakeLibraryHelpContexts(taken);
    int next = kFirstAppHelpContext;
    for (AppMenu& menu : model_.menus) {
      for (AppItem& item : menu.items) {
        if (item.hint.empty() || item.command < 0) {
          continue;
        }
        const AppCommand& command = model_.Command(item.command);
        const auto [first, added] = hinted.emplace(item.command, &item);
        if (!added) {
          const AppItem& earlier = *first->second;
          if (earlier.hint != item.hint) {
            notes().ReportError(ErrorKind::HintTwice, item.line, item.column, command.name,
                                Unmarked(earlier.text));
          }
          item.helpContext = earlier.helpContext;
          item.helpNumber = earlier.helpNumber;
          continue;
        }
        const std::string base = "hc" + command.name.substr(2);
        item.helpContext = base;
        for (int n = 2; !taken.Insert(item.helpContext); ++n) {
          item.helpContext = base + std::to_string(n);
        }
        item.helpNumber = next++;
        model_.helpContexts.push_back({item.helpContext, item.helpNumber, item.hint, -1});
      }
    }
  }

  AppDrawing& drawing_;
  ApplicationModel model_;
  std::vector<std::string> drawn_;                        // each menu's title as drawn
  std::vector<int> boxOf_;                                // each menu's box; -1 for none
  std::map<int, int> menuOfBox_;                          // each box's menu, once made
  std::map<std::pair<int, int>, std::string> itemDrawn_;  // each item's text as drawn
  std::vector<std::string> statusWords_;
  std::map<std::pair<int, int>, AppProperty> itemCommands_;  // by the row's place
  std::map<std::size_t, AppProperty> statusCommands_;
  std::vector<std::pair<int, AppProperty>> numbered_;  // the commands the legend named
};

}  // namespace

std::string NameKey(std::string_view text) {
  std::string key;
  for (const char c : text) {
    if (IsAsciiLetterOrDigit(c) || c == '_') {
      key.push_back(AsciiLower(c));
    }
  }
  return key;
}

CommandNumbering::CommandNumbering(std::vector<AppCommand>& commands) : commands_(commands) {
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (commands_[i].given) {
      owner_[commands_[i].number] = static_cast<int>(i);
    }
  }
}

std::optional<CommandNumbering::Fault> CommandNumbering::Give(int index, int number) {
  AppCommand& command = commands_[static_cast<std::size_t>(index)];
  if (command.given && command.number != number) {
    return Fault{ErrorKind::CommandTwoNumbers, command.name, std::to_string(command.number)};
  }
  if (const auto taken = owner_.find(number); taken != owner_.end() && taken->second != index) {
    return Fault{ErrorKind::NumberTaken, std::to_string(number),
                 commands_[static_cast<std::size_t>(taken->second)].name};
  }
  command.number = number;
  command.given = true;
  owner_[number] = index;
  return std::nullopt;
}

void CommandNumbering::NumberTheRest() {
  int next = kFirstAppCommand;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    AppCommand& command = commands_[i];
    if (command.library || command.given) {
      continue;
    }
    while (owner_.contains(next) || !IsUserCommandNumber(next)) {
      ++next;
    }
    command.number = next;
    owner_[next] = static_cast<int>(i);
  }
}

std::string DefaultAppCommand(std::string_view text) {
  const std::string key = NameKey(text);
  for (const auto& [known, command] : kLibraryTexts) {
    if (key == known) {
      return std::string(command);
    }
  }
  return CommandName(Unmarked(text));
}

ApplicationModel BuildApplicationModel(AppDrawing drawing) { return Builder(drawing).Build(); }

}  // namespace boxsmith
