/*
 * Builds the record of one exercise and prints it as a single line of text.
 */
#include "common/tools/ExerciseAnalyticsEvent.h"

#include "common/tools/SubjectConsts.h"

namespace zd {

// Each text is copied into a member, so the caller's buffers need only last for the call. An
// omitted finish result stays empty.
ExerciseAnalyticsEvent::ExerciseAnalyticsEvent(std::string_view scoreType, std::string_view subject,
                                               std::string_view exerciseType, std::string_view exeId,
                                               std::string_view timestamp, std::optional<std::string_view> finishResult)
    : _scoreType(scoreType),
      _subject(SubjectConsts::translateFromFlashSubjectNameToVarnsSubjectName(subject)),
      _exerciseType(exerciseType),
      _exeId(exeId),
      _timestamp(timestamp),
      _finishResult(finishResult) {}

// A missing subject or finish result prints as null, so the line keeps all six fields.
std::string ExerciseAnalyticsEvent::toString() const {
    return "ExerciseAnalyticsEvent [scoreType: " + _scoreType + ", subject: " + _subject.value_or("null") +
           ", exerciseType: " + _exerciseType + ", exeId: " + _exeId +
           ", finishResult: " + _finishResult.value_or("null") + ", timestamp: " + _timestamp + "]";
}

} // namespace zd
