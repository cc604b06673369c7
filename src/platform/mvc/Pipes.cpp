/*
 * Forwards messages synchronously from fitting to fitting.
 */
#include "platform/mvc/Pipes.h"

namespace zd {

void Pipe::write(const PipeMessage& message) {
    const Turn turn;
    // Writes from a copy, since a receiver may reconnect this pipe meanwhile.
    for (const auto& output : std::vector(_outputs)) output->write(message);
}

void PipeListener::write(const PipeMessage& message) {
    if (_owner) _handler(message);
}

} // namespace zd
