#pragma once

#include "common/shell/IPipeAwareModule.h"
#include "common/shell/QLLobby.h"

#include <map>

namespace zd {

/// The display root of a game module. A launcher starts it through the pipes, or a web page with parameters; it has
/// no holders until then.
class QLModule : public QLLobby, public IPipeAwareModule {
public:
    static constexpr std::string_view MODULE_EVENT_ID = "QuorlaneModule.";
    static constexpr std::string_view CLEAR_VIEWS_FROM_PARENT_LAUNCHER = "QuorlaneModule.clearViewsFromParentLauncher";
    static constexpr std::string_view CANCEL_ASSET_LOADING = "QuorlaneModule.cancelAssetLoading";

    using PageParameters = std::map<std::string, std::string, std::less<>>;

    using QLLobby::QLLobby;

    bool isAModuleWithALauncher() const override { return !htmlLoad; }
    /// A page has nobody signed in, so its popup offers no Logout.
    void showNoConnectionPopup(bool /*requiresLogoutBtn*/) override { QLLobby::showNoConnectionPopup(false); }
    void setupLobby() override {}

    /// The root must be on the stage by then.
    virtual void initFromBrowserPreloader(const PageParameters& parameters);
    virtual void startupDataProcessComplete();

    void acceptInputPipe(std::string_view name, std::shared_ptr<Pipe> pipe) override;
    void acceptOutputPipe(std::string_view name, std::shared_ptr<Pipe> pipe) override;
    void dispose() override {}

    /// Whether a web page started the module, which then shows its own popups and sends its own error reports.
    bool htmlLoad = false;

protected:
    void clearViewsFromParentLauncher() { sendLobbyEvent(CLEAR_VIEWS_FROM_PARENT_LAUNCHER); }
    void cancelAssetLoading() { sendLobbyEvent(CANCEL_ASSET_LOADING); }

    void clearLobby() override;
    virtual void clearModule();

    /// Leaves the launcher's view beneath the module.
    bool _optOutOfClearParentViews = false;
};

} // namespace zd
