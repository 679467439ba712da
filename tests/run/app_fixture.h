// A run of the tool on the accounts application, with the operating system
// replaced by files and a console in memory: the drawing and the two
// dialogs it links, under /work/d.
#pragma once

#include <string>
#include <vector>

#include "design/app_cases.h"
#include "run/run.h"
#include "support/fake_platform.h"

namespace boxsmith::testing {

struct AppFixture {
  FakePlatform platform;
  FakeFiles& files = platform.files;
  AppFixture() {
    files.contents["/work/d/shop.txt"] = std::string(kAccountsApp);
    files.contents["/work/d/login.txt"] = " Name: <    >\n";
    files.contents["/work/d/prefs.txt"] = " [ ] Sound\n";
  }
  int Run(std::vector<std::string> parameters) { return boxsmith::Run(parameters, platform); }
  bool Has(const std::string& file) const { return files.contents.contains(file); }
  const std::string& Of(const std::string& file) { return files.contents[file]; }
};

}  // namespace boxsmith::testing
