/*
 * Loads a shared library by name while the program runs, fills a typed function pointer from it,
 * and expects a std::runtime_error that names the library, and the function if that is what was
 * missing.
 */
#include "platform/core/LateLibrary.h"

#include <gmock/gmock.h>

namespace zd {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LateLibrary, FindsWhatALibraryHasAndSaysWhatIsMissing) {
    const LateLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.find(cosine, "cos");
    EXPECT_EQ(cosine(0), 1);

    EXPECT_THAT([&] { maths.find(cosine, "no_such_function"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("libm.so.6 lacks no_such_function")));
    EXPECT_THAT([] { LateLibrary("libno-such-library.so.9"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("libno-such-library.so.9 cannot be opened")));
}

} // namespace
} // namespace zd
