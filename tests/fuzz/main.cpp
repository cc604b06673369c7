#include "FuzzTargets.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

const zd::FuzzTarget* chosen = nullptr;

} // namespace

/// Takes the target that ZENDRILL_FUZZ_TARGET names, or else lists the targets with their corpora.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("ZENDRILL_FUZZ_TARGET");
    for (const zd::FuzzTarget& target : zd::fuzzTargets())
        if (name && target.name == name) chosen = &target;
    if (chosen) return 0;
    for (const zd::FuzzTarget& target : zd::fuzzTargets()) std::cout << target.name << ' ' << target.corpus << '\n';
    std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
