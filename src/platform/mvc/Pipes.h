#pragma once

#include "platform/core/Body.h"

#include <functional>
#include <vector>

namespace zd {

/// What one core sends to another.
struct PipeMessage {
    static constexpr int PRIORITY_MEDIUM = 5;

    std::string type;
    Body header;
    Body body;
    int priority = PRIORITY_MEDIUM;
};

/// A piece of the plumbing between cores. It owns what is connected to its output, and a message has been handled
/// at the far end by the time that `write` returns.
class PipeFitting : public Object {
public:
    virtual void write(const PipeMessage& message) = 0;
};

/// Passes each message to the one fitting connected to it, if any.
class Pipe : public PipeFitting {
public:
    virtual void connect(std::shared_ptr<PipeFitting> output) { _outputs = {std::move(output)}; }
    void write(const PipeMessage& message) override;

protected:
    std::vector<std::shared_ptr<PipeFitting>> _outputs;
};

/// Passes each message to every fitting connected to it.
class TeeSplit : public Pipe {
public:
    void connect(std::shared_ptr<PipeFitting> output) override { _outputs.push_back(std::move(output)); }
};

/// Passes the messages of all its inputs to its one output.
class TeeMerge : public Pipe {
public:
    void connectInput(Pipe& input) { input.connect(share(this)); }
};

/// The end of a pipe: hands each message to a handler for as long as the handler's owner lives.
class PipeListener : public PipeFitting {
public:
    using Handler = std::function<void(const PipeMessage&)>;

    PipeListener(const Object* owner, Handler handler) : _owner(owner), _handler(std::move(handler)) {}

    void write(const PipeMessage& message) override;

private:
    Weak<const Object> _owner;
    Handler _handler;
};

} // namespace zd
