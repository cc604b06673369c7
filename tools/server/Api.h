#pragma once

#include "server/Call.h"
#include "server/Challenges.h"
#include "server/Integrity.h"
#include "server/VersionPolicy.h"

namespace zd::server {

struct Answer {
    Status status = OK;
    std::string body = "{}";
    const char* type = "application/json";

    static Answer json(const Json& value, Status status = OK);
    static Answer failure(Status status, const char* reason);
};

/// Answers each call that the app makes, or throws a `Refusal`.
class Api {
public:
    enum class Method { Get, Post, Put, Delete };
    /// How the server runs an answer. In a `Transaction`, which holds up every other call that needs the database.
    /// `Unlocked` is for an answer that needs none, or takes it only for moments of its own. A `PasswordCheck` takes
    /// long, so it runs on a worker, off the threads that serve connections, and unlocked too, as it takes the
    /// database itself around the check.
    enum class Work { Transaction, Unlocked, PasswordCheck };

    struct Route {
        Method method;
        /// A regular expression for the whole path.
        const char* path;
        Answer (Api::*answer)(const Call&);
        Work work = Work::Transaction;
    };

    static const std::vector<Route> ROUTES;

    Api(Database& database, const Options& options, Hooks hooks);

private:
    Answer probe(const Call& call);
    Answer checkVersion(const Call& call);
    Answer grantToken(const Call& call);
    Answer userInfo(const Call& call);
    Answer signOut(const Call& call);
    Answer newGame(const Call& call);
    Answer activateGame(const Call& call);
    Answer saveGame(const Call& call);
    Answer reportPractice(const Call& call);
    Answer topScores(const Call& call);
    Answer userStatus(const Call& call);
    Answer findStudent(const Call& call);
    Answer listBuddies(const Call& call);
    Answer listInvitations(const Call& call);
    Answer invite(const Call& call);
    Answer acceptInvitation(const Call& call);
    Answer declineInvitation(const Call& call);
    Answer listChallenges(const Call& call);
    Answer reportChallenge(const Call& call);
    Answer avatar(const Call& call);
    Answer takeNotice(const Call& call);

    /// The owner of the call's token.
    Id signedIn(const Call& call) const;
    /// The same, who must be the student that the path names.
    Id pathOwner(const Call& call) const;
    /// Who makes one of a game's calls: the token's owner, or without a token the anonymous student, if there is one.
    Id player(const Call& call) const;
    /// The same, who must be the `claimed` student. A page that was given no user id claims 0.
    Id player(const Call& call, Id claimed) const;

    Database& _database;
    Options _options;
    const Hooks _hooks;
    Integrity _integrity;
    VersionPolicy _versions;
    Accounts _accounts;
    Games _games;
    Buddies _buddies;
    Challenges _challenges;
    std::optional<Id> _anonymous;
};

} // namespace zd::server
