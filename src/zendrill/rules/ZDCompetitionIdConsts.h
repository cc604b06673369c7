#pragma once

#include "zendrill/model/ZDUserVO.h"

namespace zd {

/// The competitions, by the ids that the server knows them by.
struct ZDCompetitionIdConsts {
    static constexpr unsigned ZD_AUSTRALIA_2015_CHALLENGE_ID = ZDUserVO::DEFAULT_COMPETITION_ID;
};

} // namespace zd
