/*
 * Makes full names out of given ones and swaps their extensions, by text alone, without asking the
 * file system. Names with slashes keep their letter case; drive and network names are put in
 * capitals. Both kinds go through Components, which resolves "." and "..", and Join, which puts
 * the parts back behind a leading separator. The current directories come from the caller.
 */
#include "run/paths.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "text/text_ops.h"

namespace boxsmith {

namespace {

// Splits at separator, dropping empty and "." components and letting ".."
// remove the component before it (never above the root).
std::vector<std::string_view> Components(std::string_view path, char separator) {
  // The parts are views into path, so its characters must outlive them. "/a/./b//../c" gives "a"
  // and "c".
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(separator, start);
    if (end == std::string_view::npos) {
      end = path.size();
    }
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      // With nothing left to remove, ".." is dropped.
      if (!parts.empty()) {
        parts.pop_back();
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  return parts;
}

// No parts at all give the separator alone, which is the root.
std::string Join(char separator, const std::vector<std::string_view>& parts) {
  std::string result(1, separator);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      result += separator;
    }
    result += parts[i];
  }
  return result;
}

// Directory through the last of the separators, base name up to its first ".".
std::pair<std::string, std::string> SplitDirectoryAndBase(std::string_view path,
                                                          std::string_view separators) {
  // "/d/a.b.c" gives "/d/" and "a"; a name that begins with a dot, such as ".x", gives an empty
  // base.
  const std::size_t last = path.find_last_of(separators);
  const std::size_t baseStart = last == std::string_view::npos ? 0 : last + 1;
  std::string_view base = path.substr(baseStart);
  base = base.substr(0, base.find('.'));
  return {std::string(path.substr(0, baseStart)), std::string(base)};
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

bool IsShareName(std::string_view path) {
  return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

// "\\SERVER\SHARE" of a network name, and the rest of it.
std::pair<std::string_view, std::string_view> SplitShare(std::string_view path) {
  // Starts behind the two leading backslashes: "\\S\D\A" splits into "\\S\D" and "\A". With no
  // third part the rest is empty.
  std::size_t end = path.find('\\', 2);
  if (end != std::string_view::npos) {
    end = path.find('\\', end + 1);
  }
  if (end == std::string_view::npos) {
    end = path.size();
  }
  return {path.substr(0, end), path.substr(end)};
}

std::string ExpandShareName(std::string_view path) {
  const auto [share, rest] = SplitShare(path);
  // Only the rest goes through Components, so ".." cannot climb out of the share. An empty rest
  // still gets its backslash.
  return UpperCase(share) + Join('\\', Components(UpperCase(rest), '\\'));
}

// Names on Windows that do not follow the drive rule: network names, and
// names without a drive while the current directory is on a share.
std::optional<std::string> ExpandOffDrive(std::string_view path, const DriveContext& context) {
  if (IsShareName(path)) {
    return ExpandShareName(path);
  }
  const std::string_view current = context.currentShareDirectory;
  if (HasDrive(path) || current.empty()) {
    return std::nullopt;
  }
  if (path.starts_with('\\')) {
    // A name from the root belongs to the root of the current share, so only the server and share
    // are taken from the current directory.
    return ExpandShareName(std::string(SplitShare(current).first) + std::string(path));
  }
  return ExpandShareName(std::string(current) + "\\" + std::string(path));
}

std::string ExpandUncut(std::string_view given, const DriveContext& context) {
  std::string path(given);
  if (context.windowsNames) {
    // Comes before the test for network names, so that "//server/share" is recognized as one.
    std::replace(path.begin(), path.end(), '/', '\\');
    if (auto network = ExpandOffDrive(path, context)) {
      return *network;
    }
  }
  char drive = context.currentDrive;
  std::string_view rest = path;
  if (HasDrive(rest)) {
    drive = rest[0];
    rest.remove_prefix(2);
  }
  drive = UpperCase(std::string(1, drive))[0];
  std::string absolute;
  // "c:foo" is relative to drive C's own directory: if driveDirectory gives "\WORK", the result is
  // "C:\WORK\FOO". The directory must come without its drive, which is put in front below.
  if (!rest.starts_with('\\')) {
    absolute = context.driveDirectory ? context.driveDirectory(drive) : std::string("\\");
    if (absolute.empty() || absolute.back() != '\\') {
      absolute += '\\';
    }
  }
  absolute += rest;
  // The views from Components point into the temporary capitals, which last until this statement
  // ends; keeping the parts for a later statement would leave them dangling.
  return std::string(1, drive) + ":" + Join('\\', Components(UpperCase(absolute), '\\'));
}

}  // namespace

std::string ExpandSlashPath(std::string_view path, std::string_view currentDirectory) {
  std::string full;
  if (path.empty() || path[0] != '/') {
    full.assign(currentDirectory);
    full += '/';
  }
  full += path;
  return Join('/', Components(full, '/'));
}

std::string ChangeExtensionSlash(std::string& path, std::string_view newExt,
                                 std::string_view currentDirectory) {
  // Also changes the caller's path to its full name. newExt brings its own dot.
  path = ExpandSlashPath(path, currentDirectory);
  auto [directory, base] = SplitDirectoryAndBase(path, "/");
  return directory + base + std::string(newExt);
}

std::string ExpandDrivePath(std::string_view given, const DriveContext& context) {
  std::string expanded = ExpandUncut(given, context);
  if (context.cutToDosLimits) {
    expanded = expanded.substr(0, 80);
  }
  return expanded;
}

std::string ChangeExtensionDrive(std::string& path, std::string_view newExt,
                                 const DriveContext& context) {
  path = ExpandDrivePath(path, context);
  // The colon counts as a separator too, so a drive never becomes part of the base name.
  auto [directory, base] = SplitDirectoryAndBase(path, "\\:");
  if (context.cutToDosLimits) {
    // With cutting on, "C:\LONGFILENAME.TXT" and ".BXS" give "C:\LONGFILE.BXS". Cutting directory
    // and base separately keeps a long directory from pushing out the extension.
    return (directory.substr(0, 67) + base.substr(0, 8) + std::string(newExt)).substr(0, 80);
  }
  return directory + base + std::string(newExt);
}

}  // namespace boxsmith
