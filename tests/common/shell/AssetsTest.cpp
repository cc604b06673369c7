/*
 * Runs a screen through the shell to see how its art arrives, from a bundle on a loopback server
 * or from the app itself, and what the player sees when it does not. A test shows a view with a
 * builder; once the builder's table of names has been resolved, the view's hook creates its
 * sprite. Failures appear both as reports and as a popup whose OK button leaves the game. The last
 * test watches the order in which cached assets and their collector go away.
 */
#include "common/downloads/DownloadedAssetsVO.h"
#include "common/downloads/FileAsset.h"
#include "common/downloads/TabletAssetCollectorProxy.h"
#include "common/tools/PopupConsts.h"
#include "common/ui/base/AssetBuilder.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "support/LoopbackServer.h"
#include "support/ShellTest.h"

namespace zd {
namespace {

using namespace testing;

// One clip of 80 by 60 at the origin, the bounds the built sprite is expected to have.
const std::string BUNDLE =
    R"({"clips": {"quest.Flag": {"layers": [{"box": [0, 0, 80, 60], "fill": "#F00"}]}}, "shapes": {}})";
const std::string DEFAULT_POPUP(PopupConsts::ASSET_BUILDER_DEFAULT_ERROR);

/// It downloads when it is given a server.
struct QuestAssets : AssetBuilder {
    using AssetBuilder::ClassList;

    explicit QuestAssets(std::optional<ClassList> table, const std::string& server = {})
        : AssetBuilder("quest", server, "/art/quest.json") {
        _classListObj = std::move(table);
        // An empty server address thus means that the art is taken from the app, without a
        // download.
        _isSwfConfig = !server.empty();
    }
};

struct QuestView : QLView {
    // Until this hook has run `flag` stays null, which is how the tests tell whether the screen
    // was built.
    void onStoreClassDefsSuccessful() override { flag = createStaticSprite("flag", assetBuilder->getRef("flag")); }

    std::shared_ptr<StaticSpriteComponent> flag;
};

struct QuestMediator : QLMediator {
    explicit QuestMediator(QLView& view) : QLMediator("quest", view) { _usesAssetBuilder = true; }
};

class ScreenAssets : public ShellTest {
protected:
    using Table = QuestAssets::ClassList;

    ScreenAssets() { startOfflineLauncher(); }

    /// In a new module.
    template <class View = QuestView>
    std::shared_ptr<View> show(std::shared_ptr<AssetBuilder> builder) {
        const auto view = make<View>();
        // The builder has to be in place before the mediator is registered, because the view is
        // already being served by the time show() returns: with local art its flag exists by then.
        view->assetBuilder = std::move(builder);
        startModule().createCurView(view);
        moduleCore().registerMediator(make<QuestMediator>(*view));
        return view;
    }
    std::shared_ptr<QuestAssets> downloading() const {
        return make<QuestAssets>(Table{{"flag", "quest.Flag"}}, server.url());
    }

    void expectOkToLeaveTheGame(const std::string& popup) {
        EXPECT_THAT(popups(), ElementsAre(popup));
        clickButton("okBtn");
        // The popup's button is expected to end the module, not merely to close the popup.
        EXPECT_EQ(launcher->curModule(), nullptr);
    }

    LoopbackServer server;
};

TEST_F(ScreenAssets, AScreenBuildsItselfFromADownloadedBundle) {
    server.on("/art/quest.json", {.body = BUNDLE});
    const auto view = show(downloading());
    // The download cannot finish inside show(); its answer is handled when frames run.
    EXPECT_EQ(view->flag, nullptr);
    runFrames(1);
    ASSERT_NE(view->flag, nullptr);
    EXPECT_EQ(view->flag->globalBounds(), (Rect{0, 0, 80, 60}));
}

TEST_F(ScreenAssets, TheAppsOwnArtIsThereAtOnce) {
    // Any clip name in the library will do, so the test depends on no particular artwork; it needs
    // the library to hold at least one.
    const std::string name = ArtLibrary::getInstance().clipNames().front();
    const auto builder = make<QuestAssets>(Table{{"flag", Clip::rectangle({0, 0, 4, 4}, 0)}, {"own", name}});
    EXPECT_NE(show(builder)->flag, nullptr);
    builder->load();
    EXPECT_EQ(builder->getRef("own"), ArtLibrary::getInstance().clip(name));

    // An OK click leaves the game only after a builder failure. None has happened yet, so the
    // module stays; asking for the missing key below changes that.
    moduleCore().sendNotification(QLFacade::POPUP_OK_CLICK);
    EXPECT_NE(launcher->curModule(), nullptr);
    EXPECT_EQ(builder->getRef("other"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("$key was not found"));
    expectOkToLeaveTheGame(DEFAULT_POPUP);
}

TEST_F(ScreenAssets, AMissingOrMalformedBundleIsALoadError) {
    // The two failures differ in kind, an error status and a bundle cut off after 40 characters,
    // but lead to the same report and popup. Leaving the game at the end of each round lets the
    // next one begin with a new module.
    for (const LoopbackServer::Answer& answer :
         {LoopbackServer::Answer{.status = 404}, {.body = BUNDLE.substr(0, 40)}}) {
        server.on("/art/quest.json", answer);
        show(downloading());
        runFrames(1);
        EXPECT_THAT(takeErrors(), ElementsAre("Error loading AssetBuilder assets"));
        expectOkToLeaveTheGame("Could not load the Asset Builder file: \n \nquest.json");
    }
}

TEST_F(ScreenAssets, ATableThatFailsAtOnceStillShowsItsPopup) {
    const auto builder = make<QuestAssets>(Table{{"bad", "no.Such"}, {"flag", Clip::rectangle({0, 0, 4, 4}, 0)}});
    EXPECT_EQ(show(builder)->flag, nullptr);
    expectOkToLeaveTheGame(DEFAULT_POPUP);
    builder->getRef("bad");
    // "flag" is sound by itself, but the bad entry made the whole table fail, so it cannot be
    // found. These later lookups are reported without opening another popup.
    builder->getRef("flag");
    EXPECT_THAT(takeErrors(), ElementsAre("defs[key] is null", "$key was not valid", "$key was not found"));
    EXPECT_THAT(popups(), IsEmpty());

    show(make<QuestAssets>(std::nullopt));
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("classListObj is null."),
                                          "AssetBuilder store class defs super is not being called."));
    expectOkToLeaveTheGame(DEFAULT_POPUP);
}

TEST_F(ScreenAssets, AViewThatLacksABuilderOrTheHookIsReported) {
    show(nullptr);
    // An empty table is accepted, unlike the missing one in the previous test, so the builder gets
    // as far as the hook that a plain QLView does not override.
    show<QLView>(make<QuestAssets>(Table()));
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith("assetBuilder is NULL!"), "This function needs to be overridden!"));
}

TEST_F(ScreenAssets, ClearingAViewEndsItsDownload) {
    const auto view = show(downloading());
    // The view is cleared before a frame runs. No bundle is set up on the server, so a download
    // still being followed would end in an error popup.
    view->clearViewData();
    runFrames(1);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(ScreenAssets, LeavingAGameEmptiesTheCacheAndThenEndsItsCollector) {
    const auto hold = [] {
        const auto holder = std::make_shared<QLSoundObject>();
        holder->key = "voice";
        // After the lambda returns, the test no longer owns the sound, so the instance count shows
        // whether the cache still holds it.
        DownloadedAssetsVO::getInstance().addSoundObject(holder);
    };
    struct CancelWatcher : NotificationRecorder {
        CancelWatcher() : NotificationRecorder("watcher", {QLFacade::CANCEL_ASSET_LOADING}) {}
        void handleNotification(const Notification&) override {
            // Counts the living assets at the moment loading is cancelled, which proves the order:
            // checking only after the exit would not show whether the cache was emptied first.
            left = QLSoundObject::instanceCount() + FileAsset::instanceCount();
        }

        // Starts at -1 so that a notification that never came cannot pass for a count of 0.
        int left = -1;
    };

    hold();
    startModule();
    EXPECT_EQ(QLSoundObject::instanceCount(), 0);

    hold();
    const auto watcher = make<CancelWatcher>();
    moduleCore().registerMediator(watcher);
    // The asset is a temporary, so the test keeps no reference that would falsify the count.
    // Queuing it also brings up the collector that the next line looks for.
    moduleCore().sendNotification(QLFacade::ADD_SINGLE_ASSET_TO_LOAD_QUEUE,
                                  make<FileAsset>("k", "MP3", "a", "g", "f/", "r", "l", "a", 1));
    EXPECT_TRUE(moduleCore().hasProxy(TabletAssetCollectorProxy::NAME));
    moduleCore().sendNotification(QLFacade::EXIT_MODULE);
    EXPECT_EQ(watcher->left, 0);
}

} // namespace
} // namespace zd
