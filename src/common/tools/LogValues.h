#pragma once

#include "common/tools/JsonFwd.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zd {

/// A text, number, flag, enumerator, optional or Json that goes with a report. It spares callers the JSON header.
class LogValue {
public:
    LogValue() = default;

    template <class T>
    LogValue(const T& value) {
        if constexpr (std::is_same_v<T, Json>)
            setJson(value);
        else if constexpr (std::is_same_v<T, bool>)
            setFlag(value);
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            setNumber(static_cast<double>(value));
        else if constexpr (!std::is_null_pointer_v<T>)
            setText(value);
    }

    template <class T>
    LogValue(const std::optional<T>& value) : LogValue(value ? LogValue(*value) : LogValue()) {}

    const Json& json() const;

private:
    void setJson(const Json& value);
    void setFlag(bool value);
    void setNumber(double value);
    void setText(std::string_view value);

    std::shared_ptr<const Json> _json;
};

/// The named values of a report: `{{"id", id}, {"name", name}}`, a Json object, or none, which is null.
class LogValues {
public:
    LogValues() = default;
    LogValues(std::initializer_list<std::pair<std::string_view, LogValue>> values);

    template <class T, class = std::enable_if_t<std::is_same_v<T, Json>>>
    LogValues(const T& object) : _object(object) {}

    const Json& json() const { return _object.json(); }

private:
    LogValue _object;
};

} // namespace zd
