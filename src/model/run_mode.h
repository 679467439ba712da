// Which program a run writes: the dialog's procedure alone, the test program
// around it, or the program that stores the dialog in a resource file. Run
// control chooses it and the writers follow it.
#pragma once

namespace boxsmith {

enum class RunMode { Fragment, TestApp, ResourceBuilder };

}  // namespace boxsmith
