#pragma once

#include "platform/mvc/Notifier.h"
#include "platform/mvc/Pipes.h"

#include <map>

namespace zd {

/// A core's pipes, by name.
class Junction {
public:
    enum class Direction { Input, Output };

    void registerPipe(std::string_view name, Direction direction, std::shared_ptr<Pipe> pipe);
    Pipe* retrievePipe(std::string_view name) const;
    /// A name that is not registered is ignored.
    void removePipe(std::string_view name);

    void addPipeListener(std::string_view inputName, const Object* owner, PipeListener::Handler handler);
    /// The message is dropped when there is no output of that name.
    void sendMessage(std::string_view outputName, const PipeMessage& message) const;

private:
    struct Entry {
        Direction direction;
        std::shared_ptr<Pipe> pipe;
    };

    Pipe* pipeOf(std::string_view name, Direction direction) const;

    std::map<std::string, Entry, std::less<>> _pipes;
};

/// The mediator at a core's end of its pipes. It accepts a pipe by a notification whose body is the pipe and whose
/// type is the pipe's name.
class JunctionMediator : public Mediator {
public:
    static constexpr std::string_view ACCEPT_INPUT_PIPE = "acceptInputPipe";
    static constexpr std::string_view ACCEPT_OUTPUT_PIPE = "acceptOutputPipe";

    using Mediator::Mediator;

    Interests listNotificationInterests() const override { return {ACCEPT_INPUT_PIPE, ACCEPT_OUTPUT_PIPE}; }
    void handleNotification(const Notification& note) override;
    virtual void handlePipeMessage(const PipeMessage&) {}

    Junction& junction() { return _junction; }

protected:
    /// Registers the pipe as an input whose messages go to `handlePipeMessage`.
    void listenTo(std::string_view name, std::shared_ptr<Pipe> pipe);

private:
    Junction _junction;
};

} // namespace zd
