#pragma once

#include <string_view>

namespace zd {

/// A place in the source. As a default argument, `CallSite::here()` is the place of the call.
struct CallSite {
    static constexpr CallSite here(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                   int line = __builtin_LINE()) {
        return {file, function, line};
    }

    /// The file's name without its folders, which is its class's name and an extension.
    std::string_view fileName() const { return file.substr(file.rfind('/') + 1); }

    std::string_view file;
    std::string_view function;
    int line = 0;
};

} // namespace zd
