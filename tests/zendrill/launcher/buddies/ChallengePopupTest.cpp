/*
 * Puts the challenge popup on the stage with its mediator and plays the rest of the program by
 * sending the core the notifications in which answers arrive. A second mediator, the Listener,
 * notes what the popup asks for in return, and takeHeard hands that over and starts a new list.
 * Other tests render the stage and count pixels to see how a buddy's picture is drawn.
 */
#include "common/api/QLController.h"
#include "common/model/NetworkStatusVO.h"
#include "platform/mvc/Facade.h"
#include "support/ModelTest.h"
#include "zendrill/api/buddies/ZDAvatarProxy.h"
#include "zendrill/launcher/buddies/ZDChallengePopupMediator.h"
#include "zendrill/model/ZDLauncherNotifications.h"

#include <fmt/core.h>

namespace zd {
namespace {

using Names = ZDLauncherNotifications;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the popup's mediator asks of the core.
struct Listener : Mediator {
    Listener() : Mediator("Listener") {}

    // The core passes on only the names listed here, so an expected list below says nothing about
    // other notifications. LOADED_AVATAR is an answer, not a request; it is listed so that an
    // unwanted late one is noticed.
    Interests listNotificationInterests() const override {
        return {Names::LOAD_FRIENDS_LIST,         Names::LOAD_AVATAR,        Names::LOADED_AVATAR,
                Names::REQUEST_CHALLENGES,        Names::ADD_FRIEND_REQUEST, QLNotifications::SHOW_QUERY_POPUP,
                QLNotifications::SHOW_ALERT_POPUP};
    }
    void handleNotification(const Notification& note) override {
        heard.push_back(note.name);
        lastBody = note.body;
    }

    std::vector<std::string> heard;
    Body lastBody;
};

struct ChallengePopup : ModelTest {
    ChallengePopup() {
        launch(2048, 1536);
        popup = stage().addChild(make<ZDChallengePopupView>());
        popup->setFlashVarsVO(FlashVarsVO::getInstance());
        // The listener has to come first: the popup's mediator asks for the friends list as it is
        // registered, and that request would otherwise go unheard.
        core.registerMediator(listener);
        core.registerMediator(make<ZDChallengePopupMediator>(*popup));
    }

    std::vector<std::string> takeHeard() { return std::exchange(listener->heard, {}); }

    Facade& core = Facade::obtain<Facade>("core");
    const std::shared_ptr<Listener> listener = make<Listener>();
    std::shared_ptr<ZDChallengePopupView> popup;
};

TEST_F(ChallengePopup, ItAsksForPicturesAndThenChallengesAndOnceClosedActsOnNoAnswer) {
    const BuddyList buddies{{2, "ava", "/1-1-1.png"}, {3, "ben", "/2-2-2.png"}};
    core.sendNotification(Names::LOADED_FRIENDS_LIST, buddies);
    // The first entry dates from the set-up. Then comes one picture request for each of the two
    // buddies, and the challenges are asked for last.
    EXPECT_THAT(takeHeard(), ElementsAre(Names::LOAD_FRIENDS_LIST, Names::LOAD_AVATAR, Names::LOAD_AVATAR,
                                         Names::REQUEST_CHALLENGES));

    // Closes the popup while its mediator stays registered. The three answers after it must lead
    // to no new request.
    popup->clearViewData();
    core.sendNotification(Names::LOADED_FRIENDS_LIST, buddies);
    core.sendNotification(Names::ACCEPTED_FRIEND_REQUEST);
    core.sendNotification(Names::SEARCHED_FOR_FRIEND, FoundPlayers{});
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(ChallengePopup, OnceClosedItGivesUpThePicturesThatAreStillToCome) {
    NetworkStatusVO::getInstance().assumeOnline();
    // Throws away the request for the friends list from the set-up, so that an empty list at the
    // end means silence.
    takeHeard();
    const auto avatars = obtainProxy<ZDAvatarProxy>(core);
    // Ten users with ten different pictures, so that each has a download of its own to give up.
    for (int user = 2; user < 12; ++user) avatars->loadAvatar(user, fmt::format("/1-1-{}.png", user));
    core.sendNotification(Names::CLEAR_CHALLENGE_POPUP_MEDIATOR);
    // With no server to reach, each would have ended at once, and been told as a row without a picture.
    runFrames(30);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(ChallengePopup, OfSeveralPlayersFoundOnlyTheLastCanBeAdded) {
    core.sendNotification(Names::SEARCHED_FOR_FRIEND, FoundPlayers{{2, "ava", "Fernhill"}, {3, "Ava"}});
    takeHeard();
    // The click carries the question's text, which names the player it was about. ava was found
    // first and can't be added; Ava, with id 3, came last and can.
    core.sendNotification(QLNotifications::POPUP_YES_CLICK, "Would you like to add ava\n from Fernhill?");
    EXPECT_THAT(takeHeard(), IsEmpty());
    core.sendNotification(QLNotifications::POPUP_YES_CLICK, "Would you like to add Ava?");
    EXPECT_THAT(takeHeard(), ElementsAre(Names::ADD_FRIEND_REQUEST));
    EXPECT_EQ(listener->lastBody.as<int>(), 3);
}

TEST_F(ChallengePopup, APictureIsScaledToItsFrameAndStays) {
    const Pixel green = Pixel::fromRgb(0x00FF00);
    const auto image = std::make_shared<BitmapData>(Image(64, 64, green));
    core.sendNotification(Names::LOADED_FRIENDS_LIST, BuddyList{{2, "ava"}});
    // User 9 isn't in the list, so this picture must have no effect.
    core.sendNotification(Names::LOADED_AVATAR, LoadedAvatar{9, image});
    core.sendNotification(Names::LOADED_AVATAR, LoadedAvatar{2, image});
    runFrames(30);

    const Image shown = picture();
    const auto count = std::count(shown.data(), shown.data() + shown.width() * shown.height(), green);
    // The picture of 64 by 64 is doubled to 128 by 128, or 16384 pixels, and up to two on each
    // side may be lost at the edge, which leaves 15376. Drawn unscaled it would cover 4096, and a
    // second copy would exceed the upper limit.
    EXPECT_GE(count, 124 * 124);
    EXPECT_LE(count, 128 * 128);
}

TEST_F(ChallengePopup, APictureIsEnlargedWithoutSmoothing) {
    // Columns one pixel wide, which smoothing would blend into shades that the picture doesn't have.
    const Pixel red = Pixel::fromRgb(0xFF0000), blue = Pixel::fromRgb(0x0000FF);
    Image stripes(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) stripes.at(x, y) = x % 2 ? blue : red;
    core.sendNotification(Names::LOADED_FRIENDS_LIST, BuddyList{{2, "ava"}});
    core.sendNotification(Names::LOADED_AVATAR, LoadedAvatar{2, std::make_shared<BitmapData>(std::move(stripes))});
    runFrames(30);

    const Image shown = picture();
    const Pixel* end = shown.data() + shown.width() * shown.height();
    // Smoothing would mix red and blue at the borders of the columns. Such pixels match neither
    // colour, and the sum would fall below 15376.
    EXPECT_GE(std::count(shown.data(), end, red) + std::count(shown.data(), end, blue), 124 * 124);
}

} // namespace
} // namespace zd
