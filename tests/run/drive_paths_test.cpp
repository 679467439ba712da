// The drive-letter name rule: as the old system had it (with its cuts), and
// as the Windows build uses it.
#include <gtest/gtest.h>

#include <string>

#include "run/paths.h"

namespace boxsmith {
namespace {

// For one path as typed: expanded is the full name it must become, output the same name with its
// extension replaced by .BXS.
struct Case {
  const char* path;
  std::string expanded;
  std::string output;
};

// C: is current at \WORK; D: stands in \data\forms (case as the system may
// report it); every other drive at its root.
DriveContext OldSystem() {
  DriveContext context;
  context.currentDrive = 'C';
  context.driveDirectory = [](char drive) -> std::string {
    // The callback knows capital letters only, so the rule must raise the letter before asking:
    // for "d:form.txt" a call with 'd' would get the root instead of \data\forms.
    if (drive == 'C') {
      return "\\WORK";
    }
    return drive == 'D' ? "\\data\\forms" : "\\";
  };
  return context;
}

DriveContext Windows() {
  DriveContext context = OldSystem();
  context.cutToDosLimits = false;
  context.windowsNames = true;
  return context;
}

// ChangeExtensionDrive returns the output name and also rewrites its argument to the expanded
// path, hence the copy. ExpandDrivePath, given the untouched original, must arrive at the same
// expansion.
void ExpectCases(const DriveContext& context, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::string path = c.path;
    EXPECT_EQ(ChangeExtensionDrive(path, ".BXS", context), c.output) << c.path;
    EXPECT_EQ(path, c.expanded) << c.path;
    EXPECT_EQ(ExpandDrivePath(c.path, context), c.expanded) << c.path;
  }
}

// ".." stops at the root, however many there are. The new extension replaces everything from the
// first dot of the last component, so MY.FORM.V2.TXT gives MY.BXS. Where "/" does not separate,
// the last component of C:\WORK\../X/F.TXT is "../X/F.TXT"; it begins with a dot, its base name is
// empty and the output is C:\WORK\.BXS.
TEST(DrivePaths, ExpandsAgainstTheDriveAndItsDirectory) {
  ExpectCases(OldSystem(),
              {
                  {"design.txt", "C:\\WORK\\DESIGN.TXT", "C:\\WORK\\DESIGN.BXS"},
                  {"..\\boxes\\login", "C:\\BOXES\\LOGIN", "C:\\BOXES\\LOGIN.BXS"},
                  {"design", "C:\\WORK\\DESIGN", "C:\\WORK\\DESIGN.BXS"},
                  {"my.form.v2.txt", "C:\\WORK\\MY.FORM.V2.TXT", "C:\\WORK\\MY.BXS"},
                  {".\\a\\.\\b.txt", "C:\\WORK\\A\\B.TXT", "C:\\WORK\\A\\B.BXS"},
                  {"\\top\\A.txt", "C:\\TOP\\A.TXT", "C:\\TOP\\A.BXS"},
                  {"..\\..\\..\\x.txt", "C:\\X.TXT", "C:\\X.BXS"},
                  {"-p", "C:\\WORK\\-P", "C:\\WORK\\-P.BXS"},
                  // A given drive keeps its letter and its own directory.
                  {"e:\\x\\y.txt", "E:\\X\\Y.TXT", "E:\\X\\Y.BXS"},
                  {"d:form.txt", "D:\\DATA\\FORMS\\FORM.TXT", "D:\\DATA\\FORMS\\FORM.BXS"},
                  {"D:..\\..\\..", "D:\\", "D:\\.BXS"},
                  // A bare drive names its current directory.
                  {"E:", "E:\\", "E:\\.BXS"},
                  {"D:", "D:\\DATA\\FORMS", "D:\\DATA\\FORMS.BXS"},
                  // "/" is no separator in this rule, and a digit no drive.
                  {"../x/f.txt", "C:\\WORK\\../X/F.TXT", "C:\\WORK\\.BXS"},
                  {"1:f.txt", "C:\\WORK\\1:F.TXT", "C:\\WORK\\1:F.BXS"},
              });
}

TEST(DrivePaths, OldLimitsCutThePathTheDirectoryAndTheBaseName) {
  // Long enough to reach both limits. The cut to 80 takes off ".TXT"; the directory, 3 + 70 + 1 =
  // 74 characters, loses its last 7, the closing backslash among them, so DESIGN.BXS follows the
  // 64th A directly.
  const std::string deep(70, 'A');
  DriveContext context = OldSystem();
  context.driveDirectory = [&](char) { return "\\" + deep; };
  // 84 characters expanded, cut to 80; the directory to 67.
  ExpectCases(context, {{"design.txt", "C:\\" + deep + "\\DESIGN",
                         "C:\\" + deep.substr(0, 64) + "DESIGN.BXS"}});
  // The base name is cut to 8 characters in the output name alone; the expanded path keeps it
  // whole.
  ExpectCases(OldSystem(), {{"averyverylongname.txt", "C:\\WORK\\AVERYVERYLONGNAME.TXT",
                             "C:\\WORK\\AVERYVER.BXS"}});
}

TEST(DrivePaths, WindowsCutsNothing) {
  const std::string deep(70, 'A');
  DriveContext context = Windows();
  context.driveDirectory = [&](char) { return "\\" + deep; };
  ExpectCases(context, {{"averyverylongname.txt", "C:\\" + deep + "\\AVERYVERYLONGNAME.TXT",
                         "C:\\" + deep + "\\AVERYVERYLONGNAME.BXS"}});
}

// Slashes become backslashes before the path is split. Server and share together act as the root:
// from \forms, three ".." still end at \\SERVER\SHARE, and a bare share gets a closing backslash.
// The first dot still ends the base name.
TEST(DrivePaths, WindowsTakesSlashesAndNetworkShares) {
  ExpectCases(
      Windows(),
      {
          {"../boxes/login", "C:\\BOXES\\LOGIN", "C:\\BOXES\\LOGIN.BXS"},
          {"sub/Design.Form.txt", "C:\\WORK\\SUB\\DESIGN.FORM.TXT", "C:\\WORK\\SUB\\DESIGN.BXS"},
          {"d:form.txt", "D:\\DATA\\FORMS\\FORM.TXT", "D:\\DATA\\FORMS\\FORM.BXS"},
          {"Z:/tmp/a.txt", "Z:\\TMP\\A.TXT", "Z:\\TMP\\A.BXS"},
          {"\\\\server\\share\\forms\\a.txt", "\\\\SERVER\\SHARE\\FORMS\\A.TXT",
           "\\\\SERVER\\SHARE\\FORMS\\A.BXS"},
          {"//server/share/forms/../../../a.txt", "\\\\SERVER\\SHARE\\A.TXT",
           "\\\\SERVER\\SHARE\\A.BXS"},
          {"\\\\server\\share", "\\\\SERVER\\SHARE\\", "\\\\SERVER\\SHARE\\.BXS"},
      });
}

// With a share directory set, it takes the place of the current drive for names without a letter,
// though currentDrive is still C. A leading backslash then means the root of the share, while
// "c:a.txt" goes to the directory of C: as before.
TEST(DrivePaths, WindowsNamesWithoutDriveStartOnTheCurrentShare) {
  DriveContext context = Windows();
  context.currentShareDirectory = "\\\\srv\\sh\\forms";
  ExpectCases(context, {
                           {"a.txt", "\\\\SRV\\SH\\FORMS\\A.TXT", "\\\\SRV\\SH\\FORMS\\A.BXS"},
                           {"..\\..\\..\\a.txt", "\\\\SRV\\SH\\A.TXT", "\\\\SRV\\SH\\A.BXS"},
                           {"\\top\\a.txt", "\\\\SRV\\SH\\TOP\\A.TXT", "\\\\SRV\\SH\\TOP\\A.BXS"},
                           {"c:a.txt", "C:\\WORK\\A.TXT", "C:\\WORK\\A.BXS"},
                       });
}

}  // namespace
}  // namespace boxsmith
