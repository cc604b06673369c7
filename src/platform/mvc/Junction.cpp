/*
 * Keeps a core's named pipes, each marked as input or output, and links them to notifications. The
 * mediator takes a pipe from a notification, files it under the notification's type, and for an
 * input attaches a listener that leads to `handlePipeMessage`. Outgoing messages are looked up by
 * name and written to the pipe.
 */
#include "platform/mvc/Junction.h"

namespace zd {

void Junction::registerPipe(std::string_view name, Direction direction, std::shared_ptr<Pipe> pipe) {
    // A pipe already under that name is replaced, along with its direction.
    _pipes.insert_or_assign(std::string(name), Entry{direction, std::move(pipe)});
}

Pipe* Junction::retrievePipe(std::string_view name) const {
    const auto found = _pipes.find(name);
    return found == _pipes.end() ? nullptr : found->second.pipe.get();
}

// A name registered for the other direction counts as absent, so a message sent to an input's name
// is dropped.
Pipe* Junction::pipeOf(std::string_view name, Direction direction) const {
    const auto found = _pipes.find(name);
    return found != _pipes.end() && found->second.direction == direction ? found->second.pipe.get() : nullptr;
}

void Junction::removePipe(std::string_view name) {
    _pipes.erase(std::string(name));
}

void Junction::addPipeListener(std::string_view inputName, const Object* owner, PipeListener::Handler handler) {
    if (Pipe* pipe = pipeOf(inputName, Direction::Input)) pipe->connect(make<PipeListener>(owner, std::move(handler)));
}

void Junction::sendMessage(std::string_view outputName, const PipeMessage& message) const {
    if (Pipe* pipe = pipeOf(outputName, Direction::Output)) pipe->write(message);
}

void JunctionMediator::handleNotification(const Notification& note) {
    if (note.name == ACCEPT_INPUT_PIPE)
        listenTo(note.type, share(&note.body.as<Pipe>()));
    else if (note.name == ACCEPT_OUTPUT_PIPE)
        _junction.registerPipe(note.type, Junction::Direction::Output, share(&note.body.as<Pipe>()));
}

void JunctionMediator::listenTo(std::string_view name, std::shared_ptr<Pipe> pipe) {
    _junction.registerPipe(name, Junction::Direction::Input, std::move(pipe));
    // The pipe must be registered first, as the listener finds it by name. Passing `this` as owner
    // guards the handler's raw pointer: once the mediator is gone, the listener ignores messages.
    _junction.addPipeListener(name, this, [this](const PipeMessage& message) { handlePipeMessage(message); });
}

} // namespace zd
