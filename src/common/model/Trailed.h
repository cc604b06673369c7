#pragma once

#include "common/model/NotificationStackTraceVO.h"
#include "platform/core/Body.h"

namespace zd {

/// A command, proxy or mediator that records what it sends in the trail that error notices carry.
template <class Base>
class Trailed : public Base {
public:
    using Base::Base;

    void sendNotification(std::string_view name, Body body = {}, std::string_view type = {}) override {
        NotificationStackTraceVO::getInstance().addNotification(name);
        Base::sendNotification(name, std::move(body), type);
    }
};

} // namespace zd
