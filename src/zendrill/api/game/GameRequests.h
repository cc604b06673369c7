#pragma once

#include "zendrill/api/ZDRequest.h"
#include "zendrill/api/ZDRequestConsts.h"

namespace zd {

class ZendrillVO;

/// Asks for a competition game. A challenge's id, unless it is 0, asks for that challenge's letters.
class ZDGameRequest : public ZDPostRequest {
public:
    ZDGameRequest(const OptionalToken& token, int competitionId, int userId, int challengeId);

private:
    static Json bodyOf(const OptionalToken& token, int competitionId, int userId, int challengeId);
};

/// Says that play has started.
class ZDActivateRequest : public ZDPostRequest {
public:
    ZDActivateRequest(const OptionalToken& token, int gameId);
};

/// Hands in a finished game as it stands now, with the two values by which the server checks its score.
class ZDSaveScoreRequest : public ZDPostRequest {
public:
    ZDSaveScoreRequest(const OptionalToken& token, const ZendrillVO& game);
};

/// Adds practice games to the community's count.
class ZDPracticeGameRequest : public ZDPostRequest {
public:
    ZDPracticeGameRequest(int competitionId, int count);
};

/// Asks for the player's best scores.
class ZDTopScoresRequest : public ZDRequest {
public:
    ZDTopScoresRequest(const std::string& token, int userId)
        : ZDRequest(ZDRequestConsts::getTOP_SCORES(userId), token) {}
};

} // namespace zd
