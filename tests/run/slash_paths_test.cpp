/*
 * Checks that ChangeExtensionSlash turns a path into a full one by text alone, without needing the
 * files to exist, and derives the output's name from it.
 */
#include <gtest/gtest.h>

#include "run/paths.h"

namespace boxsmith {
namespace {

TEST(SlashPaths, ExpandsLexicallyAgainstTheCurrentDirectory) {
  struct Case {
    const char* path;
    const char* cwd;
    const char* expanded;
    const char* output;
  };
  // The extension starts at the first dot of the last component, so Mixed.Case.txt becomes
  // Mixed.BXS and .hidden becomes .BXS, while the dot in dir.v2 is left alone. Surplus .. steps
  // stop at the root.
  const Case cases[] = {
      {"design.txt", "/srv/forms", "/srv/forms/design.txt", "/srv/forms/design.BXS"},
      {"design", "/srv/forms", "/srv/forms/design", "/srv/forms/design.BXS"},
      {"../d/form.txt", "/srv/forms", "/srv/d/form.txt", "/srv/d/form.BXS"},
      {"./a//b/./c.txt", "/w", "/w/a/b/c.txt", "/w/a/b/c.BXS"},
      {"/abs/Mixed.Case.txt", "/w", "/abs/Mixed.Case.txt", "/abs/Mixed.BXS"},
      {"../../../../x.txt", "/a/b", "/x.txt", "/x.BXS"},
      {"averyveryverylongname.txt", "/w", "/w/averyveryverylongname.txt",
       "/w/averyveryverylongname.BXS"},
      {"-p", "/w", "/w/-p", "/w/-p.BXS"},
      {"dir.v2/design", "/w", "/w/dir.v2/design", "/w/dir.v2/design.BXS"},
      {".hidden", "/w", "/w/.hidden", "/w/.BXS"},
      {"my design.txt", "/w", "/w/my design.txt", "/w/my design.BXS"},
      {"", "/w", "/w", "/w.BXS"},
      {"/", "/w", "/", "/.BXS"},
  };
  for (const Case& c : cases) {
    // The call rewrites this argument to the expanded path, so each row needs its own copy.
    std::string path = c.path;
    EXPECT_EQ(ChangeExtensionSlash(path, ".BXS", c.cwd), c.output) << c.path;
    EXPECT_EQ(path, c.expanded) << c.path;
  }
}

TEST(SlashPaths, NothingIsCutFromLongPaths) {
  const std::string directory = "/" + std::string(100, 'd');
  std::string path = std::string(90, 'n') + ".txt";
  EXPECT_EQ(ChangeExtensionSlash(path, ".BXS", directory),
            directory + "/" + std::string(90, 'n') + ".BXS");
}

}  // namespace
}  // namespace boxsmith
