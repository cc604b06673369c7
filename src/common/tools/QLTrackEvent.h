/*
 * Holds one analytics event, which is filled in at construction and then only read through its
 * accessors or turned into text.
 */
#pragma once

#include "common/tools/LogValues.h"

#include <string>

namespace zd {

/// One event for the analytics service.
class QLTrackEvent {
public:
    // The texts are copied into strings, so the views need to stay valid only during the call.
    QLTrackEvent(std::string_view category, std::string_view action, std::optional<std::string_view> label = {},
                 std::optional<double> value = {}, LogValues extraParams = {})
        : _category(category), _action(action), _label(label), _value(value), _extraParams(std::move(extraParams)) {}

    const std::string& category() const { return _category; }
    const std::string& action() const { return _action; }
    // An empty label stays distinct from none here, while toString leaves out both.
    const std::optional<std::string>& label() const { return _label; }
    std::optional<double> value() const { return _value; }
    /// Null when there are none.
    const Json& extraParams() const { return _extraParams.json(); }

    std::string toString() const;

private:
    std::string _category;
    std::string _action;
    std::optional<std::string> _label;
    std::optional<double> _value;
    LogValues _extraParams;
};

} // namespace zd
