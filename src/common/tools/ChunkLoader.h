#pragma once

#include "platform/core/Body.h"
#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

#include <deque>

namespace zd {

/// Runs a screen's set-up steps a few frames apart, so that no one frame stalls. It serves one list at a time, and
/// a step that throws ends the run.
class ChunkLoader : public Object, public Singleton<ChunkLoader> {
public:
    static constexpr std::string_view EVENT_ID = "ChunkLoader.";
    /// A CustomEvent after each step, whose body is the step's message.
    static constexpr std::string_view CHUNK_FINISHED_LOADING = "ChunkLoader.ChunkFinishedLoading";
    /// A plain Event at the end, which does not bubble.
    static constexpr std::string_view ALL_CHUNKS_FINISHED_LOADING = "ChunkLoader.AllChunksFinishedLoading";
    static constexpr int NUM_FRAMES_TO_SKIP = 2;

    struct Chunk {
        std::function<void()> func;
        Body msg;
    };

    /// Runs the first step at once. The events are raised on the dispatcher, and the run ends with it.
    static void loadDataInChunks(std::vector<Chunk> chunks, EventDispatcher& eventDispatcherRef);
    /// Drops the remaining steps and events if they are this dispatcher's. A screen calls it when it is cleared.
    static void cancel(const EventDispatcher& eventDispatcherRef);

private:
    friend Singleton;
    ChunkLoader() = default;

    void onEnterFrame();
    void runNextChunk(int framesToWait);
    void endRun();

    std::deque<Chunk> _chunks;
    Weak<EventDispatcher> _dispatcher;
    int _framesToWait = 0;
    /// Tells a step that its run was cancelled or replaced while it was at work.
    int _runId = 0;
};

} // namespace zd
