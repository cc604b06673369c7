#pragma once

#include "platform/mvc/Facade.h"

namespace zd {

/// Keeps the notifications of the given names that its core delivers.
class NotificationRecorder : public Mediator {
public:
    NotificationRecorder(std::string_view name, Interests interests)
        : Mediator(name), _interests(std::move(interests)) {}

    Interests listNotificationInterests() const override { return _interests; }
    void handleNotification(const Notification& note) override { notes.push_back(note); }

    /// What has been heard since the last call: each name, followed by " " and the body if that is a text.
    std::vector<std::string> take() {
        std::vector<std::string> lines;
        for (const Notification& note : std::exchange(notes, {}))
            lines.push_back(note.body.find<std::string>() ? note.name + " " + note.body.text() : note.name);
        return lines;
    }

    /// The same in short: each name without its prefix, followed by ": " and the body if that is a text or a flag.
    std::vector<std::string> takeShort() {
        std::vector<std::string> lines;
        for (const Notification& note : std::exchange(notes, {})) {
            std::string& line = lines.emplace_back(note.name.substr(note.name.find('.') + 1));
            if (note.body.find<std::string>()) line += ": " + note.body.text();
            if (const bool* flag = note.body.find<bool>()) line += *flag ? ": true" : ": false";
        }
        return lines;
    }

    std::vector<Notification> notes;

private:
    Interests _interests;
};

} // namespace zd
