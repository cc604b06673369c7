#pragma once

#include <utility>

namespace zd {

/// Destroys every singleton, newest first, which leaves the process as if the app had never run.
void resetSingletons();

/// Adds a step to the next `resetSingletons`.
void onSingletonReset(void (*destroy)());

/// Gives T one process-wide instance, made on first use. T keeps its constructor private and befriends this class.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!_instance) {
            _instance = new T;
            onSingletonReset([] { delete std::exchange(_instance, nullptr); });
        }
        return *_instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* _instance = nullptr;
};

} // namespace zd
