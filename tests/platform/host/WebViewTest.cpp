#include "platform/host/WebView.h"

#include "platform/host/desktop/DesktopHost.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/VirtualDisplay.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace zd {
namespace {

using Processes = std::set<int>;

const std::string HELPER = ChildProcess::built("zendrill-webview");

constexpr Rect VIEW_PORT{40, 60, 320, 200};
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;

/// Green, with a blue field of 100 x 100 in its corner. Typing "hi" there turns the page red.
constexpr const char* PAGE = R"(<body style="margin: 0; background: #0F0">
    <input style="all: unset; display: block; width: 100px; height: 100px; background: #00F"
           oninput="if (value == 'hi') document.body.style.background = '#F00'">)";

/// Those that have ended count too, until they are reaped.
Processes childrenOfTheTest() {
    Processes children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string status;
        std::getline(std::ifstream(entry.path() / "stat"), status);
        // It reads "ID (NAME) STATE PARENT …".
        const size_t nameEnd = status.rfind(") ");
        if (nameEnd != std::string::npos && std::stoi(status.substr(nameEnd + 4)) == getpid())
            children.insert(std::stoi(status));
    }
    return children;
}

class WebViewTest : public PlatformTest {
protected:
    /// The number of errors that a new view reports for the address.
    int errorsOnLoading(const std::string& address, DesktopWebViews* backend = nullptr) {
        int errors = 0;
        const auto view = make<WebView>(VIEW_PORT);
        view->load(address);
        view->setShown(true);
        view->addEventListener(WebView::LOAD_ERROR, this, [&] { ++errors; });
        for (int frame = 0; frame < 3; ++frame) {
            if (backend) backend->poll({});
            runFrames(1);
        }
        return errors;
    }
};

TEST_F(WebViewTest, ALoadFailsWithoutAWindowWithoutX11OrWithoutTheHelper) {
    EXPECT_EQ(errorsOnLoading("https://example.com/"), 1);
    DesktopWebViews withoutX11(std::nullopt);
    EXPECT_EQ(errorsOnLoading("https://example.com/", &withoutX11), 1);
    DesktopWebViews withoutHelper(1, "/no/such/program");
    EXPECT_EQ(errorsOnLoading("https://example.com/", &withoutHelper), 1);
}

TEST_F(WebViewTest, OnlyWebAddressesReachTheBackEnd) {
    const DesktopWebViews neverPolled(1);
    for (const char* address : {"http://example.com/", "https://example.com/a?b=c"})
        EXPECT_EQ(errorsOnLoading(address), 0) << address;
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "http://a/\nload file:///etc/passwd"})
        EXPECT_EQ(errorsOnLoading(address), 1) << address;
}

/// The real browser in a real window, 400x300 and black, in the corner of the screen.
class RealWebViewTest : public testing::Test, public Object {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(HELPER)) GTEST_SKIP() << "WebKitGTK is missing";
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("no_proxy", "127.0.0.1", 1);
        for (const char* folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            setenv(folder, display.folder().c_str(), 1);
        // Many containers do not allow the namespaces that WebKit's sandbox is made of.
        if (ChildProcess({"bwrap", "--unshare-all", "--ro-bind", "/", "/", "--proc", "/proc", "true"}).wait() != 0)
            setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);

        // Whatever loses its parent becomes a child of the test, where it can be seen.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        _ownProcesses = childrenOfTheTest();

        server.on("/page", {.body = PAGE, .headers = {{"Content-Type", "text/html"}}});
        host.emplace(WindowOptions{"Test", 400, 300});
        window = std::to_string(host->nativeWindow().value());
        display.xdotool("windowmove --sync " + window + " 0 0");
    }

    void openPage() {
        view = make<WebView>(VIEW_PORT);
        view->addEventListener(WebView::LOAD_ERROR, this, [this] { ++loadErrors; });
        view->load(server.url() + "/page");
    }

    /// Runs the app until the condition holds. The limit is only there so that a failure can say where it is.
    bool eventually(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            host->sleep();
            host->step();
        }
        return true;
    }

    /// Whether the screen's pixels of that colour come to reach exactly so far.
    testing::AssertionResult comesToShow(uint32_t colour, const Rect& area) {
        Rect seen;
        if (eventually([&] { return (seen = display.extentOf(colour)) == area; })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << seen.width << "x" << seen.height << " at " << seen.x << "," << seen.y;
    }

    Processes newProcesses() const {
        Processes processes = childrenOfTheTest();
        for (const int own : _ownProcesses) processes.erase(own);
        return processes;
    }

    int helper() const {
        for (const int process : newProcesses()) {
            std::error_code ended;
            if (std::filesystem::read_symlink("/proc/" + std::to_string(process) + "/exe", ended) == HELPER)
                return process;
        }
        throw std::runtime_error("The helper is not running");
    }

    /// Reaps orphans as the system would, but leaves the app's own child to the app.
    bool comesToLeaveNoProcess(int appsChild = 0) {
        return eventually([&] {
            for (const int process : newProcesses())
                if (process != appsChild) waitpid(process, nullptr, WNOHANG);
            return newProcesses().empty();
        });
    }

    VirtualDisplay display;
    LoopbackServer server;
    std::optional<DesktopHost> host;
    std::string window;
    std::shared_ptr<WebView> view;
    int loadErrors = 0;

private:
    Processes _ownProcesses;
};

TEST_F(RealWebViewTest, APageLoadsHiddenShowsInItsViewPortTakesTypingAndFollowsTheWindow) {
    openPage();
    ASSERT_TRUE(eventually([&] { return !server.requests().empty(); }));
    EXPECT_TRUE(display.extentOf(GREEN).isEmpty());
    view->setShown(true);
    ASSERT_TRUE(comesToShow(GREEN, VIEW_PORT));
    ASSERT_TRUE(comesToShow(BLUE, {40, 60, 100, 100}));

    // With the pointer elsewhere, keys reach the page only if the click gave it the keyboard.
    display.xdotool("windowfocus --sync " + window + " mousemove 90 110 click 1 mousemove 10 10");
    ASSERT_TRUE(eventually([&] { return display.focusedWindow() != host->nativeWindow(); }));
    display.xdotool("type hi");
    ASSERT_TRUE(comesToShow(RED, VIEW_PORT));

    view->setShown(false);
    ASSERT_TRUE(comesToShow(RED, {}));
    EXPECT_EQ(display.focusedWindow(), host->nativeWindow());
    display.xdotool("windowmove --sync " + window + " 30 20");
    view->setShown(true);
    ASSERT_TRUE(comesToShow(RED, {70, 80, 320, 200}));

    // Twice the size, with a bar of 100 pixels on each side.
    display.xdotool("windowsize --sync " + window + " 1000 600");
    ASSERT_TRUE(comesToShow(RED, {210, 140, 640, 400}));
    ASSERT_TRUE(comesToShow(BLUE, {210, 140, 200, 200}));

    view->load(server.url() + "/page");
    ASSERT_TRUE(comesToShow(GREEN, {210, 140, 640, 400}));
    EXPECT_EQ(loadErrors, 0);

    const int closed = helper();
    view.reset();
    EXPECT_TRUE(comesToShow(GREEN, {}));
    EXPECT_TRUE(comesToLeaveNoProcess(closed));
}

TEST_F(RealWebViewTest, AFailedLoadOrALostHelperIsReportedAndTheNextLoadTriesAgain) {
    openPage();
    view->setShown(true);
    ASSERT_TRUE(comesToShow(GREEN, VIEW_PORT));
    server.stop();
    view->load(server.url() + "/other");
    ASSERT_TRUE(eventually([&] { return loadErrors == 1; }));
    EXPECT_EQ(display.extentOf(GREEN), VIEW_PORT);

    kill(helper(), SIGKILL);
    ASSERT_TRUE(eventually([&] { return loadErrors == 2; }));
    ASSERT_TRUE(comesToShow(GREEN, {}));

    server.start();
    view->load(server.url() + "/page");
    EXPECT_TRUE(comesToShow(GREEN, VIEW_PORT));
    EXPECT_EQ(loadErrors, 2);
}

TEST_F(RealWebViewTest, NoProcessOutlivesAKilledApp) {
    // The app that is killed is another run of this test. It uses this run's display, which does not end with it.
    constexpr const char* FIRST_DISPLAY = "FIRST_DISPLAY";
    const auto loadAndDie = [&] {
        host.reset();
        setenv("DISPLAY", std::getenv(FIRST_DISPLAY), 1);
        host.emplace(WindowOptions{"Killed", 400, 300});
        openPage();
        if (eventually([&] { return !server.requests().empty(); })) raise(SIGKILL);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string temporary = std::filesystem::temp_directory_path();
    setenv("TMPDIR", display.folder().c_str(), 1);
    setenv(FIRST_DISPLAY, display.name().c_str(), 0);
    EXPECT_EXIT(loadAndDie(), testing::KilledBySignal(SIGKILL), "");
    unsetenv(FIRST_DISPLAY);
    setenv("TMPDIR", temporary.c_str(), 1);

    EXPECT_FALSE(newProcesses().empty());
    EXPECT_TRUE(comesToLeaveNoProcess());
}

} // namespace
} // namespace zd
