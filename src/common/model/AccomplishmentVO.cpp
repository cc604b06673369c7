/*
 * Gathers accomplishments in a JSON array for sending, and separately queues the messages that
 * tell the user about awards. makeEvent wraps the array, together with the user's id, in an event
 * and leaves the array as it is. Award messages are added at the back, read from the front by
 * getCurAwardPopupMsg and removed by spliceUsedAward. clearVO empties both.
 */
#include "common/model/AccomplishmentVO.h"

#include "common/model/UserVO.h"
#include "common/tools/AccomplishmentConsts.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"

namespace zd {
namespace {

struct AwardText {
    std::string_view type;
    std::string_view before;
    std::string_view after;
};

// The texts that go before and after the value of each type of award.
constexpr AwardText AWARD_TEXTS[] = {
    {AccomplishmentVO::AWARD_CREDITS, PopupConsts::LOBBY_CREDITS_SUCCESS_PART_1,
     PopupConsts::LOBBY_CREDITS_SUCCESS_PART_2},
    {AccomplishmentVO::AWARD_BADGE, PopupConsts::LOBBY_BADGE_SUCCESS_PART_1, PopupConsts::LOBBY_BADGE_SUCCESS_PART_2},
    {AccomplishmentVO::AWARD_UNLOCK, PopupConsts::LOBBY_UNLOCK_SUCCESS_PART_1,
     PopupConsts::LOBBY_UNLOCK_SUCCESS_PART_2},
    {AccomplishmentVO::AWARD_GIFTED_SHOP_ITEM, PopupConsts::LOBBY_GIFT_SUCCESS_PART_1,
     PopupConsts::LOBBY_GIFT_SUCCESS_PART_2},
    {AccomplishmentVO::AWARD_TASK_BONUS, PopupConsts::TASKS_MENU_BONUS_CREDITS_SUCCCESS_PART_1,
     PopupConsts::TASKS_MENU_BONUS_CREDITS_SUCCCESS_PART_2},
};
// Compares only the counts, so a type added to one list and not to the other stops the build.
static_assert(std::size(AWARD_TEXTS) == AccomplishmentVO::ALLOWED_AWARD_TYPES_AR.size());

} // namespace

AccomplishmentVO::AccomplishmentVO() = default;
AccomplishmentVO::~AccomplishmentVO() = default;

// The entry is an object with a single member, named by the type and holding the value as text.
void AccomplishmentVO::addAccomplishment(std::string_view type, std::string_view value) {
    Json accomplishment = Json::object();
    if (type == MSTONE || type == SCORE || type == UNLOCK)
        accomplishment[std::string(type)] = value;
    else
        QLLogger::switchNotFound(type, "type");
    append(std::move(accomplishment));
}

void AccomplishmentVO::addExerciseResultAccomplishment(double correct, double outOf, double totalSeconds,
                                                       std::string_view report, double hintCount,
                                                       double exerciseRecordId) {
    Json results{{"correct", correct}, {"out_of", outOf}, {"time", totalSeconds}, {"report", report}};
    // An optional number that was not given is left out altogether, so the marker value is never
    // sent.
    if (hintCount != NOT_GIVEN) results["hints"] = hintCount;
    if (exerciseRecordId != NOT_GIVEN) results["score_record_id"] = exerciseRecordId;
    append({{"exercise_results", std::move(results)}});
}

// The array does not exist until something creates it; without it, an error is logged and the
// caller gets no event, so the result must be checked.
std::optional<AccomplishmentEvent> AccomplishmentVO::makeEvent(std::string_view name,
                                                               std::optional<std::string_view> type) const {
    if (_accomplishments) return AccomplishmentEvent(name, *_accomplishments, UserVO::getInstance().id(), type);
    QLLogger::error(QLError("Tried to send an Accomplishment without adding one first!"));
    return std::nullopt;
}

// Joins the three parts without adding spaces, so the texts must bring their own.
void AccomplishmentVO::addAwardObj(std::string_view type, std::string_view value) {
    if (value == AccomplishmentConsts::MS_MYSTERY_ITEM) value = "a mystery item";
    for (const AwardText& text : AWARD_TEXTS)
        if (text.type == type)
            return _awardMessages.push_back(std::string(text.before).append(value).append(text.after));
    QLLogger::warning("Award type is not allowed - please check or add it to ALLOWED_AWARD_TYPES_AR.");
}

// Only reads the message. It stays at the front until spliceUsedAward is called, so repeated calls
// return the same one.
std::optional<std::string> AccomplishmentVO::getCurAwardPopupMsg() const {
    if (!hasAwardsRemaining()) return std::nullopt;
    return _awardMessages.front();
}

void AccomplishmentVO::spliceUsedAward() {
    // Erasing from an empty vector is undefined, so a surplus call has to stop at this check.
    if (hasAwardsRemaining()) _awardMessages.erase(_awardMessages.begin());
}

void AccomplishmentVO::clearVO() {
    _accomplishments = std::make_unique<Json>(Json::array());
    _awardMessages.clear();
}

// Creates the array on first use.
void AccomplishmentVO::append(Json accomplishment) {
    if (!_accomplishments) _accomplishments = std::make_unique<Json>(Json::array());
    _accomplishments->push_back(std::move(accomplishment));
}

} // namespace zd
