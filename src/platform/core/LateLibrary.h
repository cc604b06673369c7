#pragma once

#include <string>

namespace zd {

/// A shared library opened at run time rather than linked: for one that would add to every launch, when it is
/// seldom needed before the first frame. It stays open.
class LateLibrary {
public:
    /// Throws, with the reason, if the library cannot be opened.
    explicit LateLibrary(const char* file);

    /// Sets `function` to the library's function of that name. Throws if there is none.
    template <typename Function>
    void find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    std::string _file;
    void* _handle;
};

} // namespace zd
