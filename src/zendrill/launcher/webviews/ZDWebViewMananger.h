#pragma once

#include "zendrill/launcher/webviews/ZDWebView.h"

namespace zd {

/// Preloads the students' and the adults' registration pages, and shows at most one of them.
class ZDWebViewMananger : public QLView {
public:
    static constexpr std::string_view EVENT_ID = "ZDWebViewContainer.";

    ZDWebViewMananger();

    void setupMe();

    void showStudentRegistrationWebView() { showOnly(*_studentView); }
    void showAdultRegistrationWebView() { showOnly(*_adultView); }
    void hideAllWebViews();

    void deactivate() override;
    void reactivate() override;
    void clearViewData() override;

private:
    void showOnly(ZDWebView& view);

    const std::shared_ptr<ZDWebView> _studentView;
    const std::shared_ptr<ZDWebView> _adultView;
    const std::vector<ZDWebView*> _views{_studentView.get(), _adultView.get()};
};

} // namespace zd
