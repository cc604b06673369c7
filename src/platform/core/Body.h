#pragma once

#include "platform/core/Object.h"

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace zd {

/// What an event, a notification or a pipe message carries: nothing, a value, or a reference to an Object.
/// Every kind of text is kept as a std::string.
class Body {
public:
    Body() = default;

    template <class T, class = std::enable_if_t<!std::is_same_v<T, Body>>>
    Body(T value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            return;
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            _value = std::string(std::move(value));
        else if constexpr (std::is_convertible_v<T, Object*>)
            _value = Weak<Object>(value);
        else if constexpr (std::is_convertible_v<T, std::shared_ptr<Object>>)
            _value = std::shared_ptr<Object>(std::move(value));
        else
            _value = std::move(value);
    }

    bool empty() const { return !_value.has_value(); }

    /// The content if it is a T, else null. An Object is found as any class or interface that it has.
    template <class T>
    auto* find() const {
        if constexpr (std::is_base_of_v<Object, T> || std::is_abstract_v<T>)
            return dynamic_cast<T*>(object());
        else
            return std::any_cast<T>(&_value);
    }

    /// The content, which must be a T: anything else is a programming error and throws.
    template <class T>
    auto& as() const {
        auto* content = find<T>();
        if (!content) throw std::logic_error(std::string("The body is not of the expected type ") + typeid(T).name());
        return *content;
    }

    template <class T>
    T valueOr(T fallback) const {
        const T* content = find<T>();
        return content ? *content : std::move(fallback);
    }

    /// The content if it is a text, else the empty text.
    std::string text() const { return valueOr(std::string()); }

private:
    Object* object() const {
        if (const auto* shared = std::any_cast<std::shared_ptr<Object>>(&_value)) return shared->get();
        const auto* weak = std::any_cast<Weak<Object>>(&_value);
        return weak ? weak->get() : nullptr;
    }

    std::any _value;
};

} // namespace zd
