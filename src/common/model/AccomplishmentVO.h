#pragma once

#include "common/tools/AccomplishmentEvent.h"
#include "platform/core/Singleton.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// The accomplishments waiting to go to the server, and the awards waiting for their popups.
class AccomplishmentVO : public Singleton<AccomplishmentVO> {
public:
    static constexpr std::string_view MSTONE = "milestone";
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view UNLOCK = "unlock";

    static constexpr std::string_view AWARD_CREDITS = "awardCredits";
    static constexpr std::string_view AWARD_BADGE = "awardBadge";
    static constexpr std::string_view AWARD_UNLOCK = "awardUnlock";
    static constexpr std::string_view AWARD_GIFTED_SHOP_ITEM = "awardGiftedShopItem";
    static constexpr std::string_view AWARD_TASK_BONUS = "awardTaskBonus";
    static constexpr std::array ALLOWED_AWARD_TYPES_AR{AWARD_CREDITS, AWARD_BADGE, AWARD_UNLOCK, AWARD_GIFTED_SHOP_ITEM,
                                                       AWARD_TASK_BONUS};

    static constexpr double NOT_GIVEN = -1;

    /// An unknown type is reported, and adds an empty record.
    void addAccomplishment(std::string_view type, std::string_view value);
    void addExerciseResultAccomplishment(double correct, double outOf, double totalSeconds, std::string_view report,
                                         double hintCount = NOT_GIVEN, double exerciseRecordId = NOT_GIVEN);
    /// The list as the server takes it. Null until the first accomplishment has been added.
    const Json* getAccomplishmentsAr() const { return _accomplishments.get(); }
    /// The event that sends the list for the signed-in user. Having no list is reported, and gives none.
    std::optional<AccomplishmentEvent> makeEvent(std::string_view name, std::optional<std::string_view> type) const;

    /// An unknown type only gives a warning.
    void addAwardObj(std::string_view type, std::string_view value);
    bool hasAwardsRemaining() const { return !_awardMessages.empty(); }
    std::optional<std::string> getCurAwardPopupMsg() const;
    void spliceUsedAward();

    /// Leaves both empty, the list of accomplishments included.
    void clearVO();

private:
    friend Singleton;
    AccomplishmentVO();
    ~AccomplishmentVO();

    void append(Json accomplishment);

    std::unique_ptr<Json> _accomplishments;
    std::vector<std::string> _awardMessages;
};

} // namespace zd
