/*
 * Checks how cores, each found by its key, pass notifications to commands and mediators, and how
 * pipes carry messages between junctions. Most tests register listeners that append what they hear
 * to one shared list, so a single comparison shows both who was reached and in what order. Others
 * look at a core that goes away during a delivery or while a transfer is still running, at typed
 * notification bodies, and at a pipe removed in the middle of a message.
 */
#include "platform/mvc/Facade.h"
#include "platform/mvc/Junction.h"
#include "platform/net/HttpTransfer.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

using testing::ElementsAre;

struct Listener : Mediator {
    using Handler = std::function<void(const Notification&)>;
    Listener(std::string_view name, Handler handler) : Mediator(name), handler(std::move(handler)) {}

    Interests listNotificationInterests() const override { return {"news", "echo"}; }
    void handleNotification(const Notification& note) override { handler(note); }

    Handler handler;
};

struct Cores : PlatformTest {
    static Facade& core(std::string_view key = "core") { return Facade::obtain<Facade>(key); }

    // Each entry reads "name:notification" with the body's text straight after it, so "news" with
    // the body "!" is heard by "z" as "z:news!".
    void listen(const std::string& name) {
        core().registerMediator(make<Listener>(name, [this, name](const Notification& note) {
            heard.push_back(name + ":" + note.name + note.body.text());
        }));
    }

    std::vector<std::string> heard;
};

TEST_F(Cores, DeliverAtOnceInTheOrderOfRegistration) {
    struct Echo : Command {
        void execute(const Notification& note) override { sendNotification("echo", note.body); }
    };
    core().registerCommand<Echo>("news");
    listen("z");
    listen("a");

    // Nobody listens in this core, so an entry without "!" would mean that the two keys share
    // their listeners.
    core("other").sendNotification("news");
    core().sendNotification("news", "!");

    // The command was registered first and sends "echo" from within the delivery of "news". Both
    // listeners therefore hear the whole nested "echo" before either hears "news".
    EXPECT_THAT(heard, ElementsAre("z:echo!", "a:echo!", "z:news!", "a:news!"));
}

TEST_F(Cores, AMediatorMayRemoveItsOwnCore) {
    // The handler goes on using its captures and the note after its core is gone, so the delivery
    // has to keep both alive until it returns. Neither "second" nor the listener put into the new
    // core under the same key may hear this "news".
    core().registerMediator(make<Listener>("first", [&](const Notification& note) {
        Facade::removeCore("core");
        listen("next core's");
        heard.push_back(note.name);
    }));
    listen("second");

    core().sendNotification("news");

    EXPECT_THAT(heard, ElementsAre("news"));
}

TEST_F(Cores, ALateAnswerNeverReachesTheCoreThatTookTheKey) {
    struct Fetcher : Proxy {
        explicit Fetcher(const std::string& url) : Proxy(url) {
            transfer.addEventListener(Event::IO_ERROR, this, [this] { sendNotification("news"); });
            transfer.load({url});
        }
        HttpTransfer transfer;
    };
    LoopbackServer server;
    // The test's own pointer keeps this proxy and its transfer alive after the core is removed,
    // unlike the one registered next.
    const auto survivor = make<Fetcher>(server.url() + "/kept");
    core().registerProxy(survivor);
    core().registerProxy(make<Fetcher>(server.url() + "/dropped"));

    Facade::removeCore("core");
    listen("new");
    runFrames(1);

    // The 404 proves that the answer did arrive, so the silence below is not just a transfer that
    // never ended.
    EXPECT_EQ(survivor->transfer.status(), 404);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Cores, BodiesAreReadThroughTheirTypeOnly) {
    const auto sprite = make<Sprite>();
    EXPECT_EQ(Body(std::string_view("text")).as<std::string>(), "text");
    EXPECT_EQ(Body(sprite).find<DisplayObject>(), sprite.get());
    EXPECT_EQ(Body(sprite.get()).find<Stage>(), nullptr);
    EXPECT_TRUE(Body().valueOr(true));
    // An int is not converted to a double; asking for another type than the one stored throws.
    EXPECT_THROW(Body(1).as<double>(), std::logic_error);
}

TEST_F(Cores, PipesSplitMergeAndDropWhatHasNoOutput) {
    struct End : JunctionMediator {
        End() : JunctionMediator("end") {}
        void handlePipeMessage(const PipeMessage& message) override {
            types.push_back(message.type);
            // Removing the pipe while it delivers must not disturb the message's second copy,
            // which is still on its way through the other branch.
            if (message.type == "last") junction().removePipe("in");
        }
        std::vector<std::string> types;
    };
    const auto end = make<End>();
    core().registerMediator(end);
    const auto merge = make<TeeMerge>();
    core().sendNotification(JunctionMediator::ACCEPT_INPUT_PIPE, merge, "in");

    Junction sender;
    const auto split = make<TeeSplit>();
    sender.registerPipe("out", Junction::Direction::Output, split);
    // Two pipes run from the split to the merge, so one message sent arrives twice.
    for (int branch = 0; branch < 2; ++branch) {
        const auto pipe = make<Pipe>();
        merge->connectInput(*pipe);
        split->connect(pipe);
    }
    sender.sendMessage("out", {"last"});
    sender.removePipe("out");
    sender.sendMessage("out", {"dropped"});

    EXPECT_THAT(end->types, ElementsAre("last", "last"));
}

} // namespace
} // namespace zd
