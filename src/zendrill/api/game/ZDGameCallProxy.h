#pragma once

#include "zendrill/api/ZDProxy.h"
#include "zendrill/api/ZDRequest.h"

namespace zd {

/// A call of the game's core on which a score depends, so that it waits for Retry rather than being lost with the
/// connection. It has two variants: the tablet's, which a computer uses too, carries the player's token, and the
/// browser's goes without.
class ZDGameCallProxy : public ZDCallProxy {
protected:
    ZDGameCallProxy(std::string_view name, const FailureTexts& texts);

    /// Whether a web page started the game, so that there is nobody to fetch a token for.
    static bool isInBrowser();

private:
    /// A call that waited long may carry a token that has gone since, so it takes the one that the cache holds now.
    void resendStopped() override;
    /// The token cache gets a fresh one for the same player, as when its own has lapsed.
    bool forgetRefusedToken() override;

    bool _isRenewingToken = false;
};

} // namespace zd
