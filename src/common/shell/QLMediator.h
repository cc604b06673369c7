#pragma once

#include "common/model/Trailed.h"
#include "common/shell/IQLMediator.h"
#include "common/shell/PopupClickMediator.h"
#include "common/ui/base/QLView.h"

namespace zd {

/// The base of every view's mediator. It has the view obey what all views must: clearing, the app going to the
/// background and returning, connectivity and the on-screen keyboard. It keeps the view alive, even after clearing, so
/// a subclass may hold a plain reference to it.
class QLMediator : public Trailed<PopupClickMediator>, public IQLMediator {
public:
    /// A persistent mediator outlives CLEAR_CUR_MEDIATOR_DATA, and is cleared by CLEAR_PERSISTENT_MEDIATORS instead.
    QLMediator(std::string_view name, QLView& view, bool ignoreKeyboardNotifications = false,
               bool isPersistentMediator = false);

    /// A subclass calls this first.
    void onRegister() override;
    /// Ends all the mediator's listening to its view, a subclass's included.
    void onRemove() override { stopListeningToView(); }
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

    /// Stops all listening to the view, clears the view and leaves the core. A second call does nothing.
    void clearMediatorData() override;

protected:
    QLView& view() const { return *_view; }

    void handlePopupOkClick(std::string_view message) override;
    virtual void handlePopupOkClickLastAward() {}
    virtual void handleAccomplishmentDataSendError() {}
    virtual void handleReceivedUserData(const Body& /*entry*/) {}
    virtual void setToOfflineMode() { _view->setToOfflineMode(); }
    virtual void setToOnlineMode() { _view->setToOnlineMode(); }

    /// A subclass sets this before registration when its view has an asset builder.
    bool _usesAssetBuilder = false;

private:
    void listenToAssetBuilder(AssetBuilder& builder);
    void stopListeningToView();
    /// False for any other notification.
    bool handleKeyboardNotification(const Notification& note);

    std::shared_ptr<QLView> _view;
    bool _ignoreKeyboardNotifications;
    bool _isPersistentMediator;
    /// What this mediator last showed about an asset file that did not load.
    std::optional<std::string> _assetBuilderMissingSwfErrorMsg;
};

} // namespace zd
