// Key texts as menus and status lines show them ("F3", "Alt-X",
// "Shift-Del") and the key codes they stand for, by the name both
// libraries give the code's constant.
#pragma once

#include <string>
#include <string_view>

namespace boxsmith {

// The constant of the key that text names, "kbAltX" for "Alt-X"; empty
// when text names no key of the libraries. The modifiers and the letter
// may be written in either case.
std::string KeyCodeOf(std::string_view text);

}  // namespace boxsmith
