#pragma once

#include "Scene.h"

namespace zd {

// Each of these throws std::logic_error with what is wrong.

/// At any time: every place on the board shows one tile, unless that is being carried.
void checkBoard(const Scene& scene);
/// Once the pointer is up and everything has come to rest: every tile is at home or has its own place in the tray.
void checkNothingIsStranded(const Scene& scene);
/// Once whatever Clear threw away has fallen.
void checkTrayIsEmpty(const Scene& scene);

} // namespace zd
