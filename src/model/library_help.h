// The help contexts the libraries declare themselves: tvision's headers,
// and the Free Vision units an application's sources use (Views, App,
// FVConsts). An application's own help context of one of these names
// would clash with it in C++ and hide it, or be hidden, in Pascal.
#pragma once

#include "model/identifiers.h"

namespace boxsmith {

// Adds each of the libraries' help contexts to taken.
void TakeLibraryHelpContexts(CaseBlindNames& taken);

}  // namespace boxsmith
