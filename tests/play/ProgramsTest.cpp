#include "support/Driver.h"
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zd {
namespace {

using testing::HasSubstr;
using testing::Not;

std::vector<std::string> game(std::vector<std::string> options) {
    options.insert(options.begin(), ChildProcess::built("zendrill"));
    return options;
}

/// A small disk with no room left on it, seen only by this process and the programs that it starts.
class FullDisk {
public:
    FullDisk() {
        // Without root, a namespace of its own lets this process mount all the same.
        _mounted = (enterOwnMounts() || enterOwnUser()) &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", _folder.path().c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!_mounted) return;
        std::ofstream filler(_folder.path() + "/filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size()) && filler.flush()) continue;
    }
    ~FullDisk() {
        if (_mounted) umount(_folder.path().c_str());
    }

    explicit operator bool() const { return _mounted; }
    const std::string& path() const { return _folder.path(); }

private:
    static bool enterOwnMounts() { return unshare(CLONE_NEWNS) == 0; }
    static bool enterOwnUser() {
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
        return true;
    }

    TemporaryFolder _folder;
    bool _mounted = false;
};

TEST(Programs, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, expected] : {std::pair{"--help", "--size WxH"}, {"--version", "zendrill 1."}}) {
        ChildProcess program(game({option}));
        std::string output;
        while (const auto line = program.readLine()) output += *line;
        EXPECT_THAT(output, HasSubstr(expected));
        EXPECT_EQ(program.wait(), 0);
    }
}

TEST(Programs, TheNetworkAndPictureLibrariesAreNotLinkedButOpenedWhenFirstUsed) {
    // The loader names every library that it opens, so that it shows what the program is linked with.
    ChildProcess program(game({"--help"}), {{"LD_DEBUG", "libs"}});
    while (program.readLine()) continue;
    EXPECT_EQ(program.wait(), 0);
    EXPECT_THAT(program.errors(), HasSubstr("libSDL2-2.0.so"));
    for (const char* late : {"libcurl", "libSDL2_image"}) EXPECT_THAT(program.errors(), Not(HasSubstr(late))) << late;
}

/// The width and height that a PNG file's header gives.
std::pair<int, int> pngSize(const std::string& path) {
    unsigned char header[24] = {};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    const auto number = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {number(16), number(20)};
}

TEST(Programs, TheArtToolDrawsTheClipsAskedForAndSaysWhenThereAreNone) {
    const TemporaryFolder folder;
    const std::string sheet = folder.path() + "/sheet.png";
    const std::string art = ChildProcess::built("zendrill-art");
    // A whole name and a dot is that clip alone, and its lone frame, untitled, is a picture of the clip's own size.
    ChildProcess one({art, "--time", "--frame", "1", "--scale", "2", sheet, "assets.zendrill.StartBtn."});
    const std::string timed = one.readLine().value_or("");
    EXPECT_THAT(timed, testing::StartsWith("assets.zendrill.StartBtn: "));
    EXPECT_THAT(timed, HasSubstr("the first 314.0 x 92.0"));
    EXPECT_EQ(one.wait(), 0);
    EXPECT_EQ(pngSize(sheet), std::pair(628, 184));

    ChildProcess none({art, sheet, "assets.nothing"});
    EXPECT_NE(none.wait(), 0);
    EXPECT_THAT(none.errors(), HasSubstr("There is nothing to draw"));
}

TEST(Programs, AMistakeGivesOneClearLineThatQuotesNoLogin) {
    const struct {
        std::vector<std::string> options;
        std::string complaint;
        Environment environment;
    } cases[] = {
        {{}, "no display"},
        {{}, "Cannot open the display", {{"DISPLAY", ":no-such-display"}}},
        {{"--colour"}, "Unknown option --colour"},
        {{"--seed", "1"}, "Unknown option --seed"},
        {{"--size"}, "--size"},
        {{"--size", "big"}, "--size: expected a width and a height"},
        {{"--size", "1024x0"}, "--size: expected a whole number from 240"},
        {{"--server", "http://mia:hunter2@example.org"}, "must be HTTPS"},
        {{}, "ZENDRILL_INTEGRITY must be five numbers", {{"ZENDRILL_INTEGRITY", "hunter2"}}},
        {{"--build-type", "deluxe"}, "--build-type: expected one of regular, promo, showcase, final"},
        {{"--build-type", "final"}, "needs --round and --game"},
        {{"--build-type", "final", "--round", "grand-final", "--game", "3"}, "ZENDRILL_ADMIN_CODE"},
        {{"--game", "4"}, "--game: expected a whole number from 1 to 3"},
        {{"--finalist", "Mia"}, "need --build-type final"},
        {{"zendrill://?hunter2", "zendrill://?hunter2"}, "Too many arguments"},
    };
    for (const auto& [options, complaint, environment] : cases) {
        ChildProcess program(game(options), environment);
        EXPECT_EQ(program.wait(), 1) << complaint;
        EXPECT_THAT(program.errors(), testing::MatchesRegex("zendrill: [^\n]*" + complaint + "[^\n]*\n"));
        EXPECT_THAT(program.errors(), testing::Not(HasSubstr("hunter2")));
    }
}

TEST(Programs, TheGameOpensARealWindowAndLeavesCleanlyWhenAskedTo) {
    const VirtualDisplay display;
    for (const auto& [option, size] : {std::pair{"--size=800x600", "800x600"}, {"--fullscreen", "1280x900"}}) {
        ChildProcess program(game({option}), {{"DISPLAY", display.name()}});
        EXPECT_THAT(display.xdotool("search --sync --onlyvisible --name Zendrill getwindowgeometry"), HasSubstr(size));
        EXPECT_EQ(program.terminate(), 0) << program.errors();
    }
}

TEST(Programs, ALaunchAddressIsBlankedInTheListOfProcessesBeforeTheWindowOpens) {
    const VirtualDisplay display;
    ChildProcess program(game({"zendrill://?{\"userName\":\"mia\",\"password\":\"hunter2\"}"}),
                         {{"DISPLAY", display.name()}});
    display.xdotool("search --sync --onlyvisible --name Zendrill");
    std::ifstream listing("/proc/" + std::to_string(program.pid()) + "/cmdline");
    const std::string arguments{std::istreambuf_iterator<char>(listing), {}};
    EXPECT_THAT(arguments, HasSubstr("zendrill"));
    EXPECT_THAT(arguments, testing::Not(HasSubstr("hunter2")));
    EXPECT_EQ(program.terminate(), 0) << program.errors();
}

TEST(Programs, TheDriverGivesTheSamePixelsForTheSameSeedAndSurvivesNonsense) {
    const auto play = [] {
        Driver app({"--size", "640x480", "--seed", "7", "--device", "touch"});
        app.frames(30);
        EXPECT_EQ(app.ask("dance").at("ok"), false);
        app.drag({5, 5}, {20, 20});
        EXPECT_TRUE(app.waitFor(Driver::art("")).art);
        const Image shot = app.shot();
        EXPECT_GT(app.stats().bitmapBytes, 0u);
        return shot;
    };
    const Image first = play();
    EXPECT_EQ(first.width(), 640);
    EXPECT_NE(first.at(320, 20), first.at(320, 460));
    EXPECT_TRUE(first == play());
}

TEST(Programs, TheRendererStillDrawsWhenTheCacheIsOnAFullDisk) {
    const FullDisk disk;
    if (!disk) GTEST_SKIP() << "This machine lets no test mount a disk of its own";
    Driver app({}, {{"XDG_CACHE_HOME", disk.path()}});
    app.frames(2);
    EXPECT_EQ(app.shot().width(), 1024);
}

} // namespace
} // namespace zd
