/*
 * Opens a shared library and finds its symbols, turning failures into exceptions.
 */
#include "platform/core/LateLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace zd {

// RTLD_NOW makes unresolved functions fail here, not at a later call.
LateLibrary::LateLibrary(const char* file) : _file(file), _handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) throw std::runtime_error(_file + " cannot be opened: " + dlerror());
}

void* LateLibrary::symbol(const char* name) const {
    void* found = dlsym(_handle, name);
    if (!found) throw std::runtime_error(_file + " lacks " + name);
    return found;
}

} // namespace zd
