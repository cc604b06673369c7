#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zd {

/// The base of everything that listens, dispatches or is shown. It can be referred to weakly, even from its own
/// constructor, and when made by `make` it is never deleted in the middle of a Turn: a handler may let go of the very
/// object that is calling it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The name of the object's own class, without its namespace.
    std::string className() const;

    /// Expires as soon as the last owner lets go, although the memory lasts until the Turn ends.
    std::weak_ptr<const void> lifeline() const { return _lifeline; }

private:
    template <class T, class... Arguments>
    friend std::shared_ptr<T> make(Arguments&&... arguments);

    static void release(Object* object);

    std::shared_ptr<const void> _lifeline = std::make_shared<char>();
};

/// Makes an Object that is shared by its owners.
template <class T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments) {
    return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), &Object::release);
}

/// Becomes a further owner of an object that `make` has finished making; null when it has no owner.
template <class T>
std::shared_ptr<T> share(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

/// A back reference: null once the object has lost its last owner.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _lifeline(object ? object->lifeline() : std::weak_ptr<const void>()) {}
    /// Refers to an interface, or a part, of `owner`.
    Weak(T* part, const Object& owner) : _object(part), _lifeline(owner.lifeline()) {}

    T* get() const { return _lifeline.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _lifeline;
};

/// The handling of one event. Objects that lose their last owner meanwhile are deleted when the outermost Turn ends.
/// Every dispatch, notification and timer opens one, so the app itself never has to.
class Turn {
public:
    Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn();
};

} // namespace zd
