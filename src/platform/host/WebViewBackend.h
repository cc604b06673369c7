#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/display/Geometry.h"

#include <functional>

namespace zd {

/// The host's way of showing web pages over the stage.
class WebViewBackend : public Object {
public:
    /// A browser, hidden at first. Destroying it closes it.
    class Page {
    public:
        virtual ~Page() = default;

        virtual void load(const std::string& address) = 0;
        /// Shows the page over that part of the stage, or with none hides it.
        virtual void place(std::optional<Rect> viewPort) = 0;
    };

    virtual std::shared_ptr<Page> open(std::function<void()> onLoadError) = 0;
};

/// What all web views share.
class WebViews : public Singleton<WebViews> {
public:
    /// Set by the host. Without one, every load fails.
    Weak<WebViewBackend> backend;

private:
    friend Singleton;
    WebViews() = default;
};

} // namespace zd
