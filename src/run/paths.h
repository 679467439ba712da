// Turning the design's name into a full path and the name of the fragment
// beside it. Both rules are pure: the caller supplies the current directory.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace boxsmith {

// Slash-separated, case-sensitive names. A relative path gets the current
// directory in front; empty and "." components go; ".." removes the
// component before it, never above the root. Links are not resolved.
std::string ExpandSlashPath(std::string_view path, std::string_view currentDirectory);

// Replaces path with its expanded form and returns the directory, the base
// name (up to its first ".") and newExt joined. Nothing is cut.
std::string ChangeExtensionSlash(std::string& path, std::string_view newExt,
                                 std::string_view currentDirectory);

// Drive-letter names with "\" as separator and letters upper-cased.
struct DriveContext {
  char currentDrive = 'C';
  // The current directory of a drive, without the drive: "\" or "\WORK".
  std::function<std::string(char drive)> driveDirectory;
  // The old limits: 80 characters a path, 67 a directory, 8 a base name.
  bool cutToDosLimits = true;
  // Windows also takes "/" as a separator and keeps a name that starts with
  // two separators on its network share, "\\SERVER\SHARE\...", which ".."
  // never leaves.
  bool windowsNames = false;
  // With windowsNames, the current directory when it lies on a network share
  // rather than a drive ("\\SERVER\SHARE\DIR"); empty otherwise. Names
  // without a drive then start from it.
  std::string currentShareDirectory;
};

std::string ExpandDrivePath(std::string_view path, const DriveContext& context);

std::string ChangeExtensionDrive(std::string& path, std::string_view newExt,
                                 const DriveContext& context);

}  // namespace boxsmith
