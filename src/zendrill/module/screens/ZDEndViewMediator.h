#pragma once

#include "common/shell/QLMediator.h"

namespace zd {

class ZDEndView;

/// Builds the end screen from the game's results, and leaves the module when the player continues.
class ZDEndViewMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZDEndViewMediator";

    explicit ZDEndViewMediator(ZDEndView& view);

    void onRegister() override;

private:
    void onContinueClick();

    ZDEndView& _endView;
};

} // namespace zd
