/*
 * Holds one shared record of exercise results, which a new set of results overwrites. Numbers
 * start as NOT_SET and return to it in `clearVO`, so a reader has to allow for -1 in the public
 * fields.
 */
#pragma once

#include "common/tools/TimeTool.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"

namespace zd {

/// The results of the last exercise, as the server marked it.
class SharedExerciseResultsVO : public Singleton<SharedExerciseResultsVO> {
public:
    // Keeps a value that was never given apart from a real 0, such as a score of 0.
    static constexpr double NOT_SET = -1;

    /// Leaves `showPrizeWheel` as it is.
    void clearVO() {
        subject = trophyEarned = "";
        accuracy = totalSeconds = creditsEarned = pointsEarned = wpm = _numOfHintsUsed = NOT_SET;
    }

    // Hides NOT_SET from callers: both an unknown count and a count of 0 read as 0.
    double numOfHintsUsed() const { return _numOfHintsUsed == NOT_SET ? 0 : _numOfHintsUsed; }
    void setNumOfHintsUsed(double count) { _numOfHintsUsed = count; }
    std::string timeString() const { return TimeTool::formatTotalSecondsToString(toInt(totalSeconds)); }

    std::string subject;
    double accuracy = NOT_SET;
    double totalSeconds = NOT_SET;
    double creditsEarned = NOT_SET;
    double pointsEarned = NOT_SET;
    std::string trophyEarned;
    bool showPrizeWheel = false;
    double wpm = NOT_SET;

private:
    friend Singleton;
    SharedExerciseResultsVO() = default;

    double _numOfHintsUsed = NOT_SET;
};

} // namespace zd
