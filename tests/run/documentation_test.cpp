// The documents name every long option and every warning the tool has: the
// usage line, --help, the README's tables and the manual are held to the
// tool's own tables, so that a new option or warning a document forgets
// fails here. The README and the manual are read from the source tree.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "design/diagnostics.h"
#include "emit/diagnostics/warning_table.h"
#include "run/options.h"

namespace boxsmith {
namespace {

std::string SourceFile(const std::string& relative) {
  const std::string path = std::string(BOXSMITH_TESTS_ROOT) + "/../" + relative;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Does text hold name whole, not as a piece of a longer name ("--warn" is
// not in "--warnings", "tab" not in "table")?
bool Names(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !IsNameCharacter(text[at - 1])) &&
        (end == text.size() || !IsNameCharacter(text[end]))) {
      return true;
    }
  }
  return false;
}

bool NamedIn(const std::vector<std::string>& places, std::string_view name) {
  for (const std::string& place : places) {
    if (Names(place, name)) {
      return true;
    }
  }
  return false;
}

// The names in text that start with "--", as in "`--warn=NAME`, `--warn=error`".
std::vector<std::string> LongOptionsIn(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at)) {
    std::size_t end = at + 2;
    while (end < text.size() && IsNameCharacter(text[end])) {
      ++end;
    }
    if (end > at + 2 && (at == 0 || !IsNameCharacter(text[at - 1]))) {
      names.emplace_back(text.substr(at + 2, end - at - 2));
    }
    at = end;
  }
  return names;
}

// The first cell of each row of the README's table under the header row.
std::vector<std::string> ReadmeTableKeys(const std::string& header) {
  std::vector<std::string> keys;
  bool inTable = false;
  for (const std::string& line : Lines(SourceFile("README.md"))) {
    if (line == header) {
      inTable = true;
    } else if (inTable && !line.starts_with("|")) {
      break;
    } else if (inTable && !line.starts_with("|---")) {
      keys.push_back(line.substr(1, line.find('|', 1) - 1));
    }
  }
  EXPECT_FALSE(keys.empty()) << "no README table under " << header;
  return keys;
}

// The tags of the manual's section: the line after each .TP, its escapes
// and fonts taken out ("\-\-warn=no\- name\fR," reads "--warn=no- name,").
std::vector<std::string> ManualTags(const std::string& section) {
  std::vector<std::string> tags;
  const std::vector<std::string> lines = Lines(SourceFile("man/boxsmith.1"));
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(".SH")) {
      inSection = lines[i] == ".SH " + section;
    } else if (inSection && lines[i] == ".TP" && i + 1 < lines.size()) {
      std::string tag;
      for (std::size_t c = 0; c < lines[i + 1].size(); ++c) {
        const char ch = lines[i + 1][c];
        if (ch == '\\' && c + 1 < lines[i + 1].size() && lines[i + 1][c + 1] == '-') {
          tag += '-';
          ++c;
        } else if (ch == '\\' && c + 2 < lines[i + 1].size() && lines[i + 1][c + 1] == 'f') {
          c += 2;
        } else {
          tag += ch;
        }
      }
      tags.push_back(tag);
    }
  }
  EXPECT_FALSE(tags.empty()) << "no tags in the manual's " << section;
  return tags;
}

// The first word of each line of a --help block, from its heading to the
// empty line after it: "--warn=NAME" of "  --warn=NAME      report ...".
std::vector<std::string> HelpKeys(std::string_view heading) {
  std::vector<std::string> keys;
  bool inBlock = false;
  for (const std::string_view line : HelpLines()) {
    if (line.starts_with(heading)) {
      inBlock = true;
    } else if (inBlock && line.empty()) {
      break;
    } else if (inBlock && line.starts_with("  ") && line[2] != ' ') {
      const std::string_view word = line.substr(2);
      keys.emplace_back(word.substr(0, word.find(' ')));
    }
  }
  EXPECT_FALSE(keys.empty()) << "no --help block " << heading;
  return keys;
}

bool IsLongOption(std::string_view name) {
  for (const std::string_view option : LongOptionNames()) {
    if (option == name) {
      return true;
    }
  }
  return false;
}

bool IsWarning(std::string_view name) {
  for (const Warning warning : kAllWarnings) {
    if (WarningName(warning) == name) {
      return true;
    }
  }
  return false;
}

TEST(Documentation, EveryLongOptionIsInTheUsageLineHelpReadmeAndManual) {
  const std::vector<std::string> usage = {UsageLine()};
  const std::vector<std::string> help = HelpKeys("Options:");
  const std::vector<std::string> readme = ReadmeTableKeys("| option | effect |");
  const std::vector<std::string> manual = ManualTags("OPTIONS");
  for (const std::string_view option : LongOptionNames()) {
    std::string name = "--";
    name.append(option);
    EXPECT_TRUE(NamedIn(usage, name)) << name << " is not in the usage line";
    EXPECT_TRUE(NamedIn(help, name)) << name << " is not in --help's options";
    EXPECT_TRUE(NamedIn(readme, name)) << name << " is not in the README's option table";
    EXPECT_TRUE(NamedIn(manual, name)) << name << " is not in the manual's OPTIONS";
  }
  // And what they name is an option: a renamed one is not left behind.
  for (const auto& [document, keys] : {std::pair{"the usage line", usage}, {"--help", help},
                                      {"the README", readme}, {"the manual", manual}}) {
    for (const std::string& key : keys) {
      for (const std::string& name : LongOptionsIn(key)) {
        EXPECT_TRUE(IsLongOption(name)) << document << " names --" << name << ", no option";
      }
    }
  }
}

TEST(Documentation, EveryWarningIsInHelpReadmeAndManual) {
  const std::vector<std::string> help = HelpKeys("Warnings");
  const std::vector<std::string> readme = ReadmeTableKeys("| warning | what it reports |");
  const std::vector<std::string> manual = ManualTags("DIAGNOSTICS");
  for (const Warning warning : kAllWarnings) {
    const std::string_view name = WarningName(warning);
    EXPECT_TRUE(NamedIn(help, name)) << name << " is not in --help's warnings";
    std::string quoted(1, '`');
    quoted.append(name).push_back('`');
    EXPECT_TRUE(NamedIn(readme, quoted)) << name << " is not in the README's warning table";
    EXPECT_TRUE(NamedIn(manual, name)) << name << " is not in the manual's DIAGNOSTICS";
  }
  for (const std::string& key : help) {
    EXPECT_TRUE(IsWarning(key)) << "--help lists the warning " << key << ", which is none";
  }
  for (const std::string& key : readme) {
    for (std::size_t at = key.find('`'); at != std::string::npos; at = key.find('`', at)) {
      const std::size_t end = key.find('`', at + 1);
      const std::string name = key.substr(at + 1, end - at - 1);
      EXPECT_TRUE(IsWarning(name)) << "the README lists the warning " << name << ", which is none";
      at = end + 1;
    }
  }
}

}  // namespace
}  // namespace boxsmith
