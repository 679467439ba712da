/*
 * Draws an application's screen as lines of text or as SVG and sends them to one place, a file or
 * the console. The menu is looked up first and a file that is the drawing is refused, so a wrong
 * request ends before a line is made. The lines are joined into one text so that they can be
 * written with a single call, and a failure to open or write is told with the platform's reason.
 */
#include "run/app_preview.h"

#include <memory>
#include <vector>

#include "emit/preview/app_screen.h"
#include "emit/preview/preview.h"
#include "run/run.h"

namespace boxsmith {

namespace {

// "File, Account, Help and Recent files".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Two names give "File and Help", one stands alone, and an empty list gives an empty text.
    text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

int WriteAppPreview(const Options& options, Platform& platform, const ApplicationModel& model,
                    const std::string& design, bool isDesign) {
  // Stays negative when no menu is asked for, which draws the screen with none dropped.
  int menu = -1;
  if (options.menu) {
    menu = preview::FindAppMenu(model, *options.menu);
    if (menu < 0) {
      const std::vector<std::string> names = preview::AppMenuNames(model);
      platform.WriteErrorLine(
          "boxsmith: --menu=" + *options.menu + " names no menu of " + design +
          (names.empty() ? std::string(", which has none") : ": its menus are " + Listed(names)));
      platform.WriteErrorLine(UsageLine());
      return kExitUsage;
    }
  }
  const bool toFile = options.output && *options.output != kStandardOutput;
  // The caller found isDesign while the drawing was open; it matters just for a file.
  if (toFile && isDesign) {
    return FailedRun(platform,
                  *options.output + " is the design file: writing it would lose the drawing",
                  kExitCannotOpen);
  }
  std::vector<std::string> lines;
  const PreviewFormat format = options.format.value_or(PreviewFormat::Text);
  if (format == PreviewFormat::Svg) {
    lines = preview::AppPictureLines(model, options.language, menu, options.crop);
  } else {
    // A file is no terminal: auto leaves its colours out.
    const ColorChoice color = options.color.value_or(ColorChoice::Auto);
    // The Ansi format has colours wherever it goes, even into a file; otherwise Always forces
    // them, and Auto needs a console that is a terminal.
    const bool colors = format == PreviewFormat::Ansi || color == ColorChoice::Always ||
                        (color == ColorChoice::Auto && !toFile && platform.IsConsoleTerminal());
    lines = preview::AppPreviewLines(model, options.language,
                                     colors ? preview::Colors::Terminal : preview::Colors::Plain,
                                     menu, options.crop);
  }
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  const auto reason = [&platform] {
    const std::string why = platform.FailureReason();
    return why.empty() ? why : ": " + why;
  };
  if (toFile) {
    const std::unique_ptr<OutputFile> output = platform.OpenReplacement(*options.output);
    if (!output) {
      return FailedRun(platform, "cannot write " + *options.output + reason(), kExitCannotOpen);
    }
    if (!output->Write(text) || !output->Close()) {
      return FailedRun(platform, "cannot write " + *options.output + reason(), kWriteError);
    }
  } else if (!platform.WriteConsoleText(text) || !platform.FlushConsole()) {
    return FailedRun(platform, "cannot write standard output" + reason(), kWriteError);
  }
  return kExitOk;
}

}  // namespace boxsmith
