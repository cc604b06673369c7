#pragma once

#include "platform/core/Singleton.h"

namespace zd {

/// Has the class T count its objects that have been made and not yet disposed of.
template <class T>
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    static int instanceCount() { return Count::getInstance().value; }

    /// Only the first call counts.
    void dispose() {
        if (!std::exchange(_disposed, true)) --Count::getInstance().value;
    }

protected:
    Counted() { ++Count::getInstance().value; }
    ~Counted() = default;

private:
    struct Count : Singleton<Count> {
        int value = 0;
    };

    bool _disposed = false;
};

} // namespace zd
