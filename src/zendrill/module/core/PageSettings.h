#pragma once

#include "common/shell/QLModule.h"

namespace zd {

/// Puts what a web page says about the game, its server and its player into the shared records. A parameter that is
/// empty counts as absent, and a number that cannot be read as 0.
void applyPageSettings(const QLModule::PageParameters& parameters);

} // namespace zd
