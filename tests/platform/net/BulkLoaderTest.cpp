/*
 * Checks that pictures, movies, sounds and texts load from a loopback server and from local files,
 * and that wrong or missing content is turned down. The fixture turns the bulk loader's events
 * into a string, with a dot for each progress, E for each error and C for completion, so a test
 * compares the whole course of a load at once. Nothing is raised by the call that starts a load;
 * the events come while frames run.
 */
#include "platform/net/BulkLoader.h"

#include "platform/core/Embedded.h"
#include "platform/net/ContentLoader.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace zd {
namespace {

// The smallest movie used here: one red box of 8 x 6, which is also the bounds expected of it.
const std::string MOVIE = R"({"clips": {"main": {"layers": [{"box": [0, 0, 8, 6], "fill": "#F00"}]}}, "shapes": {}})";

class Loading : public PlatformTest {
protected:
    Loading() {
        loader->addEventListener(BulkLoader::PROGRESS, this, [this] { events += '.'; });
        loader->addEventListener(Event::IO_ERROR, this, [this] { events += 'E'; });
        loader->addEventListener(Event::COMPLETE, this, [this] { events += 'C'; });
    }

    /// Also leaves the picture in `file`.
    std::string png(int width, int height) const {
        // The encoder writes only to a path here, so the bytes are read back from the file.
        Image(width, height, Pixel::fromRgb(0xFF0000)).savePng(file);
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // Declared before the file's path, which is built from it; members are initialised in this
    // order.
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/a picture.png";
    LoopbackServer server;
    std::shared_ptr<BulkLoader> loader = make<BulkLoader>();
    std::string events;
};

TEST_F(Loading, OnlyAPictureOfSaneSizeOrAMovieIsContentToShow) {
    // The second picture is a proper PNG, but one pixel wider than the limit, so only its size can
    // rule it out.
    const std::pair<std::string, std::optional<Rect>> cases[] = {
        {png(3, 2), Rect{0, 0, 3, 2}}, {png(PictureSides::MAX + 1, 1), {}}, {MOVIE, Rect{0, 0, 8, 6}}, {"<html>", {}}};
    const auto content = make<ContentLoader>();
    for (const auto& [body, bounds] : cases) {
        server.on("/a", {.body = body});
        // The same loader is used for each case, so a refused body must also clear the content
        // that the case before it left.
        content->load({.url = server.url() + "/a"});
        runFrames(1);
        EXPECT_EQ(content->content() ? std::optional(content->content()->contentBounds()) : std::nullopt, bounds);
    }
}

TEST_F(Loading, EachKindOfFileLoadsFromAServerOrFromTheDevice) {
    png(3, 2);
    server.on("/sound", {.body = std::string(findEmbedded("sounds/soundeffectspopups/SFX_PopupAlert.wav").value())});
    server.on("/movie", {.body = MOVIE});
    server.on("/text", {.body = "words"});
    for (const std::string id : {"sound", "movie", "text"}) loader->add(server.url() + "/" + id, id);
    loader->add("file://" + file, "picture");
    loader->start();
    EXPECT_EQ(events, "");
    runFrames(1);

    // Four files give four dots, and completion comes once, after the last of them.
    EXPECT_EQ(events, "....C");
    EXPECT_TRUE(loader->get("sound")->content().sound);
    EXPECT_TRUE(loader->get("movie")->content().movie);
    EXPECT_TRUE(loader->get("picture")->content().picture);
    EXPECT_EQ(loader->get("text")->content().text, "words");
}

TEST_F(Loading, AMissingFileOrOneOfTheWrongKindFailsUntilItIsReloaded) {
    // Without its opening brace the text is no longer valid JSON, though the server still answers
    // with success.
    server.on("/movie", {.body = MOVIE.substr(1)});
    loader->add(server.url() + "/movie", "movie", Content::Kind::Movie);
    // No picture has been written in this test yet, so the file is missing; the next entry is a
    // folder, which cannot be read as a file.
    loader->add(file);
    loader->add(folder.path(), "folder");
    loader->start();
    runFrames(1);
    EXPECT_EQ(events, "EEE");

    server.on("/movie", {.body = MOVIE});
    png(1, 1);
    // The folder could never load. Once it is gone, the two reloads are all that stands between
    // the loader and completion.
    loader->remove("folder");
    // The movie was added under an id, yet its address finds it too.
    loader->reload(server.url() + "/movie");
    loader->reload(file);
    runFrames(1);
    EXPECT_EQ(events, "EEE..C");
}

TEST_F(Loading, APauseStopsALongQueueAndResumingFinishesIt) {
    png(1, 1);
    // All twenty entries share one file, so only their ids tell them apart.
    for (int id = 0; id < 20; ++id) loader->add(file, std::to_string(id));
    loader->start();
    // The pause comes before any frame has run, so not even the first entry may report progress.
    loader->pauseAll();
    runFrames(5);
    EXPECT_EQ(events, "");
    loader->resumeAll();
    runFrames(5);
    EXPECT_EQ(events, std::string(20, '.') + "C");
}

} // namespace
} // namespace zd
