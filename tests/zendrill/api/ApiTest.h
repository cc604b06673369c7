#pragma once

#include "common/api/QLController.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"
#include "support/NotificationRecorder.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

using Texts = std::vector<std::string>;

/// One core with the shared commands, a record of what its proxies send, and a probe that says what the test wants.
class ApiTest : public ModelTest {
public:
    template <class P>
    static std::shared_ptr<P> proxy() {
        return obtainProxy<P>(core());
    }

protected:
    ApiTest();

    static Facade& core();
    /// Lets the calls under way run to their ends, while the clock stands still.
    void settle() { runFrames(0); }
    /// Settles, and gives the notifications since the last time: each name without its prefix, then any text or flag.
    Texts heard();

    /// The body of the latest notification of that name since the last `heard`.
    template <class T>
    T bodyOf(std::string_view name) {
        settle();
        Body latest;
        for (const Notification& note : _recorder->notes)
            if (note.name == name) latest = note.body;
        return latest.as<T>();
    }

    /// Fills ZendrillVO as a game of CAT and MAX with one gold tile does.
    static void playGame();

    bool online = true;

private:
    std::shared_ptr<NotificationRecorder> _recorder;
};

/// Mia, number 5, is signed in to competition 3 on a server whose answers the test scripts.
class ScriptedApiTest : public ApiTest {
public:
    /// Both need escaping in an address.
    static inline const std::string TOKEN = "t0k/en+&=";
    static inline const std::string PASSWORD = "pa\"ss w0rd";

protected:
    ScriptedApiTest();

    /// Has the cache fetch a token, so that the next call is the next request.
    void cacheToken();
    std::vector<LoopbackServer::Request> requestsTo(const std::string& path) const;

    LoopbackServer server;
};

} // namespace zd
