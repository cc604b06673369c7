#pragma once

#include "platform/core/Singleton.h"

#include <string>
#include <string_view>

namespace zd {

/// The proxy and the file that failed last, and the popup texts that tell of them.
class ErrorVO : public Singleton<ErrorVO> {
public:
    /// The proxy that paused last for want of a connection or a file; empty when there is none.
    std::string curProxyName;
    std::string errorRetryURL;
    /// What the popup's button for the file's details opens.
    std::string errorRemoteURLToNavigateTo;

    /// The failed file's address, shortened to fit a popup.
    std::string shortErrorURL() const;
    void setShortErrorURL(std::string_view address) { _errorURL = address; }
    void setLoginServerError(std::string_view error) { _loginServerError = error; }

    std::string missingFilePopupMsg() const;
    std::string blockedFilePopupMsg() const;
    std::string corruptLocalFilePopupMsg() const;
    std::string loginServerPopupMsg() const;

private:
    friend Singleton;
    ErrorVO() = default;

    std::string _errorURL;
    std::string _loginServerError;
};

} // namespace zd
