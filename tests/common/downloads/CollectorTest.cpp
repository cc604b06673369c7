/*
 * Drives the asset collector from queue to memory: files are requested from a loopback server,
 * written to a temporary folder, examined, and loaded into the cache of downloaded assets. A test
 * queues files, sends the start notification and runs frames; settling alone lets transfers arrive
 * without the screen hearing of them. A recording screen gathers progress, successes and missing
 * file popups, and can react in the middle of a collection. Much of the testing concerns
 * interruptions: failures, pauses, lost connections and cancels, after which the same queue must
 * go on or vanish completely.
 */
#include "common/api/ApiTest.h"
#include "common/downloads/AirFileDownloader.h"
#include "common/downloads/AssetDownloaderController.h"
#include "common/downloads/DownloadObject.h"
#include "common/downloads/DownloadedAssetsVO.h"
#include "common/downloads/FileAsset.h"
#include "common/downloads/FileConsts.h"
#include "common/downloads/TabletAssetCollectorProxy.h"
#include "common/model/ErrorVO.h"
#include "common/model/FlashVarsVO.h"
#include "common/model/RunningProxiesVO.h"
#include "common/model/UserVO.h"
#include "common/tools/PopupConsts.h"
#include "platform/core/Embedded.h"
#include "platform/host/Application.h"
#include "platform/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace zd {
namespace {

using namespace testing;
using Fault = LoopbackServer::Answer::Fault;

const std::string MOVIE = R"({"clips": {"main": {"layers": [{"box": [0, 0, 8, 6], "fill": "#F00"}]}}, "shapes": {}})";
const std::string SAVE_ERROR = "TabletAsset - Error saving remote file to local storage - ";
const std::string BLOCKED_ERROR = "TabletAsset - File appears to be BLOCKED! - ";

/// As a base class, it is in place before the launch reads the device's facts.
struct Storage {
    Storage() { Application::getInstance().device.cacheFolder = storage.path(); }

    TemporaryFolder storage;
};

/// Stands in for a screen that waits for its files.
struct Screen : Mediator {
    Screen() : Mediator("Screen") {}

    Interests listNotificationInterests() const override {
        return {QLNotifications::LOAD_ASSETS_PROGRESS, QLNotifications::LOAD_ASSETS_SUCCESS,
                QLNotifications::SHOW_MISSING_FILE_POPUP};
    }
    void handleNotification(const Notification& note) override {
        if (note.name == QLNotifications::LOAD_ASSETS_PROGRESS) progress.push_back(note.body.as<double>());
        if (note.name == QLNotifications::LOAD_ASSETS_SUCCESS) ++successes;
        if (note.name == QLNotifications::SHOW_MISSING_FILE_POPUP) popups.push_back(note.body.text());
        // The reaction is taken out before it runs, so it fires once. Otherwise a reaction that
        // causes further notifications to this screen would call itself again.
        if (const auto reaction = std::exchange(onNext, nullptr)) reaction();
    }

    std::vector<double> progress;
    std::vector<std::string> popups;
    int successes = 0;
    std::function<void()> onNext;
};

// Base classes are built from left to right and destroyed in reverse, so Storage must stay first:
// the folder is set before ApiTest is built and outlives it.
class Collector : protected Storage, public ApiTest {
protected:
    Collector() {
        UserVO::getInstance().populateVO(1, "Ann", "en", 2);
        AssetDownloaderController::registerIn(core);
        core.registerMediator(screen);
        server.otherwise([this](const auto& request) {
            return LoopbackServer::Answer{.body = request.path.ends_with(".wav") ? sound : MOVIE};
        });
    }

    /// A sound if the name says so, and otherwise a movie. The name is its key.
    std::shared_ptr<FileAsset> file(const std::string& name, double weighting = 10, std::string folder = {}) const {
        const bool isSound = name.ends_with(".wav");
        const auto group = isSound ? FileConsts::BOOK_AUDIO : FileConsts::BOOK_PAGE;
        // An empty folder stands for the usual one of the file's group; tests pass their own to
        // make storing fail.
        if (folder.empty()) folder = FileConsts::groupFolders("en").at(group);
        return make<FileAsset>(name, isSound ? FileConsts::MP3 : FileConsts::SWF, name, group, folder,
                               server.url() + "/" + name, "file://" + appPath + folder + name, name, weighting);
    }
    void store(const std::string& name, const std::string& bytes) const {
        // Writes to the place where the collector would put this file, so that it counts as
        // already downloaded.
        Files::write(appPath + file(name)->folder() + name, bytes);
    }

    void start(const std::vector<Body>& files) {
        core.sendNotification(Names::ADD_MULTIPLE_ASSETS_TO_LOAD_QUEUE, files);
        core.sendNotification(Names::START_ASSET_LOAD_QUEUE);
    }
    void finish() { runFrames(10); }
    void collect(const std::vector<Body>& files) {
        start(files);
        finish();
    }
    void leaveAndReturn() {
        core.sendNotification(Names::DEACTIVATE_APP);
        core.sendNotification(Names::REACTIVATE_APP);
        finish();
    }
    // The proxy is registered only as long as a collection is unfinished, which includes one that
    // waits for a retry.
    bool isCollecting() const { return core.hasProxy(TabletAssetCollectorProxy::NAME); }

    const std::string appPath = FlashVarsVO::getInstance().appPath() + "/";
    const std::string sound{*findEmbedded("sounds/soundeffectsbuttons/SFX_ButtonClick.wav")};
    std::shared_ptr<Screen> screen = make<Screen>();
    DownloadedAssetsVO& cache = DownloadedAssetsVO::getInstance();
};

TEST_F(Collector, SurvivesABrokenTransferAndACorruptFileAndFetchesNothingTheSecondTime) {
    const auto group = [this] { return std::vector<Body>{file("cover"), file("page"), file("voice.wav")}; };
    server.on("/page", {.body = MOVIE, .fault = Fault::BreakOff});
    collect(group());
    EXPECT_THAT(takeErrors(), ElementsAre(SAVE_ERROR + "page"));
    EXPECT_THAT(screen->popups, ElementsAre(std::string(PopupConsts::MISSING_FILE_ERROR) + "page"));
    EXPECT_EQ(ErrorVO::getInstance().errorRetryURL, server.url() + "/page");

    // The transfer itself succeeds this time, and only the examination finds that the JSON is cut
    // short. The copy is then removed, or a later collection would take it for a finished one.
    server.on("/page", {.body = MOVIE.substr(0, 30)});
    leaveAndReturn();
    EXPECT_THAT(takeErrors(), ElementsAre("File appears to be BLOCKED!", BLOCKED_ERROR + "page"));
    EXPECT_EQ(screen->popups.back(), ErrorVO::getInstance().blockedFilePopupMsg());
    EXPECT_EQ(ErrorVO::getInstance().errorRetryURL, file("page")->localURL());
    EXPECT_THAT(storage.fileNames(), Each(AnyOf("cover", "voice.wav")));
    EXPECT_EQ(screen->successes, 0);

    server.on("/page", {.body = MOVIE});
    core.sendNotification(Names::RETRY_REQUEST);
    finish();
    EXPECT_EQ(screen->successes, 1);
    // Each file counts once over all three attempts, so the retries neither repeat nor reset the
    // progress.
    EXPECT_THAT(screen->progress, ElementsAre(1.0 / 3, 2.0 / 3, 1));
    EXPECT_THAT(storage.fileNames(), ElementsAre("cover", "page", "voice.wav"));
    EXPECT_FALSE(isCollecting());

    // With the cache reset and no new request, the movies and the sound found below can only come
    // from the stored files. Stored files send no progress, so its size stays 3.
    cache.resetVO();
    const size_t requests = server.requests().size();
    collect(group());
    EXPECT_EQ(screen->successes, 2);
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_THAT(screen->progress, SizeIs(3));
    // The key is page, so retrieval ignores case.
    EXPECT_EQ(cache.retrieveSwf("Page")->contentBounds(), (Rect{0, 0, 8, 6}));
    EXPECT_EQ(cache.retrieveSound("voice.wav")->samples(), Sound::fromWav(sound)->samples());

    cache.deleteSwf("page");
    EXPECT_EQ(cache.retrieveSwf("page"), nullptr);
    EXPECT_NE(cache.retrieveSwf("cover"), nullptr);
}

TEST_F(Collector, FetchesTenAtATimeAndGoesOnAfterAPauseThatFindsNoneUnderWay) {
    std::vector<Body> files;
    for (int number = 0; number < 25; ++number) files.push_back(file("page" + std::to_string(number)));
    start(files);
    settle();
    EXPECT_THAT(server.requests(), SizeIs(10));

    // The first pass frees a place, which the retry must fill.
    screen->onNext = [this] { core.sendNotification(Names::DEACTIVATE_APP); };
    finish();
    EXPECT_THAT(storage.fileNames(), SizeIs(1));
    core.sendNotification(Names::REACTIVATE_APP);
    settle();
    // Ten requests came before the pause and ten more follow it, so all ten places are in use
    // again. With one place lost there would be 19.
    EXPECT_THAT(server.requests(), SizeIs(20));

    finish();
    EXPECT_THAT(screen->progress, AllOf(SizeIs(25), Contains(1)));
    EXPECT_EQ(screen->successes, 1);
}

// The stored file's 400 is left out, so the whole is 10 + 30 = 40. The first step is 10 / 40 =
// 0.25 or 30 / 40 = 0.75, depending on which file arrives first.
TEST_F(Collector, ProgressWeighsOnlyMissingFilesAndCountsThemWhenTheyWeighNothing) {
    store("stored", MOVIE);
    collect({file("stored", 400), file("light", 10), file("heavy", 30)});
    EXPECT_THAT(std::exchange(screen->progress, {}), ElementsAre(AnyOf(0.25, 0.75), 1));

    collect({file("stored"), file("a", 0.5), file("b", 0.5)});
    EXPECT_THAT(screen->progress, ElementsAre(0.5, 1));
}

TEST_F(Collector, RefusesAFileThatLeadsOutsideTheAppPath) {
    // The cases climb out by the folder, climb out by the name, give an absolute folder, and hide
    // a zero byte in the name. The last needs the explicit length 3, since a plain literal would
    // end at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {"../", "a"}, {"movies/", "../../b"}, {storage.path() + "/", "c"}, {"movies/", std::string("d\0e", 3)}};
    for (const auto& [folder, name] : cases) {
        const auto outside = file(name, 10, folder);
        // The failure then ends the whole collection instead of waiting for a retry, so the next
        // case starts with an empty queue.
        outside->blowAwayQueueIfIError = true;
        collect({outside});
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith(SAVE_ERROR))) << name;
        EXPECT_FALSE(isCollecting());
    }
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(storage.fileNames(), IsEmpty());
}

// A file named wall stands where a folder is needed, so the first copy cannot be written. A folder
// already has the name of the second, so its finished copy cannot take it. The third is examined
// at a local address where nothing was stored. Each time no remains may be left beside wall.
TEST_F(Collector, ACopyThatCannotBeWrittenNamedOrExaminedIsAFailure) {
    Files::write(appPath + "wall", "");
    Files::createFolder(appPath + "taken/unnamable");
    const std::pair<std::shared_ptr<FileAsset>, std::string> cases[] = {
        {file("unwritable", 10, "wall/"), SAVE_ERROR},
        {file("unnamable", 10, "taken/"), SAVE_ERROR},
        {make<FileAsset>("lost", "SWF", "lost", FileConsts::BOOK_PAGE, "movies/", server.url() + "/lost",
                         "file:///nowhere", "lost", 1),
         BLOCKED_ERROR}};
    for (const auto& [failing, error] : cases) {
        collect({failing});
        EXPECT_THAT(takeErrors(), ElementsAre(error + failing->key()));
        EXPECT_THAT(std::exchange(screen->popups, {}), SizeIs(1));
        EXPECT_THAT(storage.fileNames(), ElementsAre("wall"));
        // The failed collection still waits for a retry, and without the cancel the next case
        // would join its queue.
        core.sendNotification(Names::CANCEL_ASSET_LOADING);
    }
}

// The quiet file shows no popup but still keeps the collection from succeeding. Returning to the
// app fetches only that file again: two requests at first and one more make three.
TEST_F(Collector, AQuietFailureLetsTheOthersArriveAndWaitsForARetry) {
    const auto quiet = file("quiet");
    quiet->notifyUserIfIError = false;
    server.on("/quiet", {.status = 404});
    collect({quiet, file("other")});
    EXPECT_THAT(takeErrors(), ElementsAre(SAVE_ERROR + "quiet"));
    EXPECT_THAT(screen->popups, IsEmpty());
    EXPECT_THAT(screen->progress, ElementsAre(0.5));

    server.on("/quiet", {.body = MOVIE});
    leaveAndReturn();
    EXPECT_EQ(screen->successes, 1);
    EXPECT_THAT(server.requests(), SizeIs(3));
}

TEST_F(Collector, WaitsForAConnectionAndPausesTheMemoryLoadToo) {
    online = false;
    collect({file("page")});
    core.sendNotification(Names::RETRY_REQUEST);
    EXPECT_THAT(takeHeard(), ElementsAre("showNoConnectionPopup", "showNoConnectionPopup"));
    online = true;
    core.sendNotification(Names::RETRY_REQUEST);
    finish();
    EXPECT_EQ(screen->successes, 1);

    // The page is already stored, so there is no transfer to pause. The frames that follow must
    // bring no success until the app returns.
    start({file("page")});
    core.sendNotification(Names::DEACTIVATE_APP);
    finish();
    EXPECT_EQ(screen->successes, 1);
    leaveAndReturn();
    EXPECT_EQ(screen->successes, 2);
}

// The contents are broken JSON, a sound in a movie's place, and a movie without clips. They lie in
// storage beforehand, so the fault shows only on loading into memory. The bad file stays there,
// which is why the offline run meets the same popup, followed by the one about the connection.
TEST_F(Collector, AMalformedStoredFileIsALoadErrorThatIsReportedOnlyWhenOnline) {
    const std::string popup = "showErrorPopup: " + std::string(PopupConsts::ASSET_LOAD_FROM_LOCAL_STORAGE_ERROR);
    for (const std::string& bytes : {std::string("{"), sound, std::string(R"({"clips": {}, "shapes": {}})")}) {
        store("page", bytes);
        collect({file("page")});
        EXPECT_THAT(takeHeard(), ElementsAre(popup));
        EXPECT_THAT(takeErrors(), ElementsAre("TabletAsset - Error loading local file into memory"));
    }
    online = false;
    collect({file("page")});
    EXPECT_THAT(takeHeard(), ElementsAre(popup, "showNoConnectionPopup"));
    EXPECT_FALSE(isCollecting());
    EXPECT_EQ(screen->successes, 0);
}

// Each unknown group or type is reported, three times in all, yet the file is kept and the
// collection succeeds.
TEST_F(Collector, AFileOfAnUnknownGroupAndTypeIsReportedButStored) {
    collect({make<FileAsset>("odd", "PDF", "odd", "posters", "posters/", server.url() + "/odd", appPath + "posters/odd",
                             "odd", 1)});
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(3), Each("Switch not found")));
    EXPECT_THAT(storage.fileNames(), ElementsAre("odd"));
    EXPECT_EQ(screen->successes, 1);
}

// Uses the downloader without the collector, so nothing retries on its own. The record is the very
// object handed to the retry, so its flags show first the broken attempt and then the completed
// one.
TEST_F(Collector, ADownloadsRecordTellsHowFarItGot) {
    AirFileDownloader downloader(FlashVarsVO::getInstance().appPath());
    const auto page = file("page");
    page->index = 4;
    server.on("/page", {.body = MOVIE, .fault = Fault::BreakOff});
    downloader.download(*page);
    finish();
    downloader.pauseAllCurrentDownloadObjects();
    ASSERT_THAT(downloader.pausedDownloadObjectsAr(), SizeIs(1));
    const DownloadObject& record = *downloader.pausedDownloadObjectsAr().front();
    EXPECT_EQ(record.fileGroup, FileConsts::BOOK_PAGE);
    EXPECT_EQ(record.assetManagerIndex, 4);
    EXPECT_TRUE(record.downloadStarted);
    EXPECT_FALSE(record.downloadCompleted || record.saveComplete || record.checkComplete);

    server.on("/page", {.body = MOVIE});
    downloader.retryDownload(*downloader.pausedDownloadObjectsAr().front());
    finish();
    EXPECT_TRUE(record.downloadCompleted && record.saveComplete && record.checkComplete);
    EXPECT_FALSE(record.fileCorrupted || record.invalidFile);
    EXPECT_EQ(downloader.numFilesDownloading, 0);
}

TEST_F(Collector, ACancelLeavesNothingBehind) {
    // A cancel with nothing under way must not even create a folder.
    core.sendNotification(Names::CANCEL_ASSET_LOADING, true);
    EXPECT_THAT(Files::list(storage.path()), IsEmpty());

    start({file("page"), file("voice.wav")});
    settle();
    // Until a transfer is finished and accepted, its bytes lie under a name ending in .part, so an
    // unfinished file is never taken for a stored one.
    EXPECT_THAT(storage.fileNames(), AllOf(SizeIs(2), Each(EndsWith(".part"))));
    core.sendNotification(Names::CANCEL_ASSET_LOADING);
    finish();
    EXPECT_THAT(storage.fileNames(), IsEmpty());
    EXPECT_THAT(screen->progress, IsEmpty());
    EXPECT_THAT(RunningProxiesVO::getInstance().runningProxyNamesAr(), IsEmpty());
    EXPECT_EQ(FileAsset::instanceCount() + DownloadObject::instanceCount(), 0);

    // Here the cancel comes from within the handler of a notification, so the collector must stop
    // in the middle of its own pass without announcing success.
    screen->onNext = [this] { core.sendNotification(Names::CANCEL_ASSET_LOADING); };
    collect({file("page")});
    EXPECT_EQ(screen->successes, 0);
}

TEST_F(Collector, StartsOnlyWhenToldAndLosesNoFileAddedLater) {
    collect({"no file"});
    EXPECT_THAT(console, HasSubstr("Tried to add an element that is not a FileAsset"));
    // The file is queued but not started, and returning to the app must not start it either.
    core.sendNotification(Names::ADD_SINGLE_ASSET_TO_LOAD_QUEUE, file("first"));
    leaveAndReturn();
    EXPECT_THAT(Files::list(storage.path()), IsEmpty());

    core.sendNotification(Names::START_ASSET_LOAD_QUEUE);
    // Added after the start, this file joins the running collection, so both end in a single
    // success.
    core.sendNotification(Names::ADD_SINGLE_ASSET_TO_LOAD_QUEUE, file("late"));
    finish();
    EXPECT_EQ(screen->successes, 1);
    EXPECT_NE(cache.retrieveSwf("late"), nullptr);

    // The first file is already stored and sends no progress, so the reaction runs on its success
    // and starts a new collection while the old one is ending. Both must succeed: 1 + 2 = 3.
    screen->onNext = [this] { start({file("next")}); };
    collect({file("first")});
    EXPECT_EQ(screen->successes, 3);
    EXPECT_NE(cache.retrieveSwf("next"), nullptr);
}

} // namespace
} // namespace zd
