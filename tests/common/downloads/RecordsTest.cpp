/*
 * Checks how a file asset takes its arguments, how a sound cache matches keys, which folders are
 * made and listed, and when a loaded item counts as corrupt. The cache is a shared instance, so
 * the test that fills it also resets it. Complaints are read back from the console text or through
 * takeErrors.
 */
#include "common/downloads/CorruptFileChecker.h"
#include "common/downloads/DownloadedAssetsVO.h"
#include "common/downloads/FileAsset.h"
#include "common/downloads/FileSystem.h"
#include "platform/net/BulkLoader.h"
#include "platform/storage/Files.h"
#include "support/ModelTest.h"
#include "support/TemporaryFolder.h"

namespace zd {
namespace {

using namespace testing;
using DownloadRecords = ModelTest;

TEST_F(DownloadRecords, AFileAssetRefusesBadArgumentsWithWarningsInOrder) {
    const auto bad = make<FileAsset>(" ", "MP3", "a", "g", "", "r", "l", "a", std::nan(""));
    EXPECT_THAT(console, ContainsRegex("NULL \\$key\n.*NULL \\$folder\n.*NULL \\$fileWeighting\n"));
    // The blank key counts as missing and is stored empty, so nothing follows "key: ".
    EXPECT_EQ(bad->toString(), "[key: \nfileName: a\nfileGroup: g\nremoteURL: r\nfolder: \nlocalURL: l]");

    console.clear();
    EXPECT_EQ(make<FileAsset>("k", "MP3", "a", "g", "f/", "r", "l", "a", 0.5)->fileWeighting(), 0);
    // The fraction is cut off, not rounded.
    EXPECT_EQ(make<FileAsset>("k", "MP3", "a", "g", "f/", "r", "l", "a", 12.9)->fileWeighting(), 12);
    EXPECT_EQ(console, "");
}

TEST_F(DownloadRecords, TheFirstHolderOfACleanedKeyStaysUntilItIsDeleted) {
    DownloadedAssetsVO& cache = DownloadedAssetsVO::getInstance();
    const auto add = [&](const char* key) {
        const auto holder = std::make_shared<QLSoundObject>();
        holder->key = key;
        holder->sound = std::make_shared<Sound>(std::vector<int16_t>(1));
        cache.addSoundObject(holder);
        return holder;
    };
    const auto first = add("Well done!");
    // Case and punctuation do not count in a key, so this one equals the first and its holder is
    // turned away.
    add("'WELL DONE'");
    EXPECT_EQ(cache.retrieveSound("well done"), first->sound);

    cache.deleteSoundObject("well Done.");
    EXPECT_EQ(first->sound, nullptr);
    first->dispose();
    // The one left is the refused holder, which nobody disposed of. Disposing of first after its
    // deletion does not count twice.
    EXPECT_EQ(QLSoundObject::instanceCount(), 1);

    const auto third = add("well done");
    EXPECT_EQ(cache.retrieveSound("Well done!"), third->sound);
    cache.resetVO();
    EXPECT_EQ(cache.retrieveSound("well done"), nullptr);
    EXPECT_EQ(QLSoundObject::instanceCount(), 1);
}

TEST_F(DownloadRecords, AFolderIsMadeAndListedInOrderButOnlyInsideTheAppPath) {
    const TemporaryFolder folder;
    const std::string app = folder.path() + "/app";
    EXPECT_EQ(FileSystem::getFolderContent(app, "../out/"), std::nullopt);
    // Joined to an empty app path with a slash, this would be the temporary folder's absolute path
    // again.
    EXPECT_EQ(FileSystem::getFolderContent("", folder.path().substr(1) + "/rootless/"), std::nullopt);
    EXPECT_THAT(Files::list(folder.path()), IsEmpty());

    // A missing folder gives no list, but it is made with its parents, which is why b is listed
    // below.
    EXPECT_EQ(FileSystem::getFolderContent(app, "a/b/"), std::nullopt);
    for (const char* name : {"apple", "Zebra"}) Files::write(app + "/a/" + name, "");
    // Capitals sort before small letters.
    EXPECT_THAT(FileSystem::getFolderContent(app, "a/"), Optional(ElementsAre("Zebra", "apple", "b")));
}

TEST_F(DownloadRecords, PlainBytesAreNoSoundAndAMissingItemIsCorrupt) {
    const TemporaryFolder folder;
    Files::write(folder.path() + "/page", "<html>");
    const auto loader = make<BulkLoader>();
    loader->add(folder.path() + "/page", "page");
    loader->start();
    runFrames(1);

    EXPECT_FALSE(CorruptFileChecker::isThisBinaryCorrupt(loader->get("page")));
    EXPECT_TRUE(CorruptFileChecker::isThisMP3Corrupt(loader->get("page")));
    EXPECT_TRUE(CorruptFileChecker::isThisBinaryCorrupt(loader->get("other")));
    // The first check passed and reported nothing; the two failures left one error each.
    EXPECT_THAT(takeErrors(), ElementsAre("File appears to be BLOCKED!", "The loaded item is missing"));
}

} // namespace
} // namespace zd
