#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// The analytics of one exercise, for the learning platform's server.
class ExerciseAnalyticsEvent {
public:
    /// A finish result.
    static constexpr std::string_view BACK = "Back";

    /// The subject is translated to the server's name for it, and is none if there is no such name.
    ExerciseAnalyticsEvent(std::string_view scoreType, std::string_view subject, std::string_view exerciseType,
                           std::string_view exeId, std::string_view timestamp,
                           std::optional<std::string_view> finishResult = {});

    const std::string& scoreType() const { return _scoreType; }
    const std::optional<std::string>& subject() const { return _subject; }
    const std::string& exerciseType() const { return _exerciseType; }
    const std::string& exeId() const { return _exeId; }
    const std::string& timestamp() const { return _timestamp; }
    const std::optional<std::string>& finishResult() const { return _finishResult; }

    /// Stores the subject untranslated.
    void setSubject(std::string_view subject) { _subject = subject; }
    void setExeId(std::string_view exeId) { _exeId = exeId; }

    std::string toString() const;

private:
    std::string _scoreType;
    std::optional<std::string> _subject;
    std::string _exerciseType;
    std::string _exeId;
    std::string _timestamp;
    std::optional<std::string> _finishResult;
};

} // namespace zd
