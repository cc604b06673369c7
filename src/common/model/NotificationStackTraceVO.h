#pragma once

#include "platform/core/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// The names of the latest notifications, which error notices carry.
class NotificationStackTraceVO : public Singleton<NotificationStackTraceVO> {
public:
    static constexpr size_t MAX_NOTIFICATIONS = 30;

    void addNotification(std::string_view name) {
        if (_names.size() >= MAX_NOTIFICATIONS) _names.erase(_names.begin());
        _names.emplace_back(name);
    }

    /// Oldest first.
    std::vector<std::string> getLatest() const { return _names; }

private:
    friend Singleton;
    NotificationStackTraceVO() = default;

    std::vector<std::string> _names;
};

} // namespace zd
