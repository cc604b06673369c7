/*
 * Works through a queue of steps, using the clock's frame event to wait between them. Each step
 * reports to the dispatcher, and the run number shows whether the run still stands.
 */
#include "common/tools/ChunkLoader.h"

#include "common/tools/CustomEvent.h"
#include "platform/time/Clock.h"

namespace zd {

void ChunkLoader::loadDataInChunks(std::vector<Chunk> chunks, EventDispatcher& eventDispatcherRef) {
    const Turn turn;
    ChunkLoader& loader = getInstance();
    loader.endRun();
    loader._chunks.assign(std::make_move_iterator(chunks.begin()), std::make_move_iterator(chunks.end()));
    loader._dispatcher = &eventDispatcherRef;
    // The first wait also takes in the frame that is under way.
    loader.runNextChunk(NUM_FRAMES_TO_SKIP + 1);
}

void ChunkLoader::cancel(const EventDispatcher& eventDispatcherRef) {
    ChunkLoader& loader = getInstance();
    if (loader._dispatcher.get() == &eventDispatcherRef) loader.endRun();
}

void ChunkLoader::onEnterFrame() {
    if (!_dispatcher) return endRun();
    if (--_framesToWait > 0) return;
    // Running the next step adds the listener again if the run goes on; if the step throws, none
    // is left behind.
    Clock::getInstance().removeEventListeners(this);
    runNextChunk(NUM_FRAMES_TO_SKIP);
}

void ChunkLoader::runNextChunk(int framesToWait) {
    if (_chunks.empty()) {
        _dispatcher->dispatchEvent(Event(ALL_CHUNKS_FINISHED_LOADING));
        return;
    }
    // The step and the event's listeners can cancel the run, replace it or destroy the dispatcher,
    // so this is asked after each.
    const auto goesOn = [this, runId = _runId] { return runId == _runId && _dispatcher; };
    const Chunk chunk = std::move(_chunks.front());
    _chunks.pop_front();
    chunk.func();
    if (!goesOn()) return;
    _dispatcher->dispatchEvent(CustomEvent(CHUNK_FINISHED_LOADING, chunk.msg));
    if (!goesOn()) return;
    // The second step thus runs on the third frame event, and later ones two events apart.
    _framesToWait = framesToWait;
    Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &ChunkLoader::onEnterFrame);
}

void ChunkLoader::endRun() {
    ++_runId;
    _chunks.clear();
    Clock::getInstance().removeEventListeners(this);
}

} // namespace zd
