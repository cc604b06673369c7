#include "platform/core/Singleton.h"

#include <vector>

namespace zd {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void onSingletonReset(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void resetSingletons() {
    // A destructor may call on a singleton that has already gone, which makes it anew and lists it again.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

} // namespace zd
