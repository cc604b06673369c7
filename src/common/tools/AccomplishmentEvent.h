#pragma once

#include "common/tools/JsonFwd.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zd {

/// A list of accomplishments is ready to go to the learning platform. It bubbles, and a copy keeps the token.
class AccomplishmentEvent : public Event {
public:
    static constexpr std::string_view EVENT_ID = "AccomplishmentEvent.";
    static constexpr std::string_view ACCOMPLISHMENT_ACHIEVED = "AccomplishmentEvent.accomplishmentAchieved";

    /// Without a type it is a game's; without a token, one is made from the time and the user's id.
    AccomplishmentEvent(std::string_view accomplishmentName, const Json& accomplishments, int64_t userId,
                        std::optional<std::string_view> accomplishmentType = {},
                        std::optional<std::string_view> token = {});

    const std::string& accomplishmentName() const { return _accomplishmentName; }
    const Json& accomplishments() const { return *_accomplishments; }
    int64_t userId() const { return _userId; }
    const std::string& accomplishmentType() const { return _accomplishmentType; }
    /// Identifies this one sending.
    const std::string& token() const { return _token; }

    std::string toString() const override;

private:
    std::string _accomplishmentName;
    std::shared_ptr<const Json> _accomplishments;
    int64_t _userId;
    std::string _accomplishmentType;
    std::string _token;
};

} // namespace zd
