#pragma once

#include "common/shell/QLModule.h"

namespace zd {

/// Puts what a web page says about the game, its server and its player into the shared records. A parameter that is
/// empty counts as absent, and a number that cannot be read as 0. A challenge is answered only by a competition game,
/// and only one named by a whole number from 1 up.
void applyPageSettings(const QLModule::PageParameters& parameters);

} // namespace zd
