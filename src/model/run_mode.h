// Which program a run writes: the dialog's procedure alone, the test program
// around it, or the program that stores the dialog in a resource file, and
// in which language. Run control chooses them; the model and the writers
// follow them.
#pragma once

namespace boxsmith {

enum class RunMode { Fragment, TestApp, ResourceBuilder };
enum class Language { Pascal, Cpp };

}  // namespace boxsmith
