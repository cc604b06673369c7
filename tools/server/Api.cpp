/*
 * Handlers for the app's HTTP calls, picked from the table `ROUTES`. A typical handler settles who
 * is calling through `signedIn`, `pathOwner` or `player`, reads its fields from the `Call`, and
 * passes both to the accounts, games, buddies or challenges, which share one database. Bad input
 * leaves as a thrown `Refusal`, while a returned `Answer`, even a failure, lets the writes made so
 * far stand. So a handler must throw when its writes should be undone, and return when they should
 * be kept.
 */
#include "server/Api.h"

#include "server/Avatar.h"
#include "server/Secrets.h"

#include <algorithm>
#include <fmt/core.h>

namespace zd::server {

namespace {

// The one competition there is: `userInfo` reports this id, and calls that name another are
// refused.
constexpr Id COMPETITION = 1;

void requireCompetition(const Fields& fields) {
    if (fields.number("competition_id") != COMPETITION) throw Refusal(NOT_FOUND, "No such competition");
}

// Gives the student back, so that a caller can check and use the id in one expression.
Id requireSame(Id student, Id claimed) {
    if (claimed != student) throw Refusal(FORBIDDEN, "That belongs to another student");
    return student;
}

// The address must fit the avatar route, which reads the three numbers back in this order. Student
// 7 gets 7 % 6 = 1, 7 % 5 = 2 and 7 % 7 = 0, so "/avatars/1-2-0.png".
Json buddyRecords(const std::vector<Student>& students) {
    Json records = Json::array();
    for (const Student& student : students) {
        const Avatar avatar = Avatar::of(student.id);
        const std::string url = fmt::format("/avatars/{}-{}-{}.png", avatar.colour, avatar.headgear, avatar.face);
        records.push_back({{"id", student.id}, {"username", student.name}, {"avatarUrl", url}});
    }
    return records;
}

// The student's own missing score decides first: it is their turn even if the buddy has already
// scored.
const char* stateOf(const Challenge& challenge) {
    if (!challenge.ownScore) return "my_turn";
    return challenge.buddyScore ? "game_over" : "their_turn";
}

/// All that a save says beside its score, checked for its form.
std::string detailsOf(const Fields& save) {
    // `words` and `top` refer into the call's body and are not copies, so they hold only as long
    // as the `Call` does.
    const Json& words = save.list("words_right");
    if (!std::all_of(words.begin(), words.end(), [](const Json& word) { return word.is_string(); }))
        throw Refusal(UNPROCESSABLE, "words_right must hold texts");

    // The size is tested first, because indexing a constant JSON array past its end is undefined.
    const Json& top = save.list("top_word");
    const bool namesAWord =
        top.size() == 2 && std::find(words.begin(), words.end(), top[0]) != words.end() && top[1].is_number_unsigned();
    // With the words "cat" and "at", ["cat", 5] passes, while ["dog", 5] and [] are refused. A
    // save without words must send [] here.
    if (words.empty() ? !top.empty() : !namesAWord)
        throw Refusal(UNPROCESSABLE, "top_word must be one of the words and its score");

    const std::string log = save.text("log");
    if (!Json::accept(decodeBase64(log).value_or(""))) throw Refusal(UNPROCESSABLE, "log must be JSON in Base64");

    // The log was decoded only to check it, and is kept in Base64 as it came.
    return Json{
        {"gtc", save.number("gtc")}, {"dtc", save.number("dtc")}, {"top_word", top}, {"words", words}, {"log", log}}
        .dump();
}

} // namespace

// Invalid UTF-8 in a text is replaced in the output, where the library's default would throw while
// the answer is being written.
Answer Answer::json(const Json& value, Status status) {
    return {status, value.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// The explicit object and array keep the library from guessing a shape from the braces, so the
// body has the form {"errors": ["reason"]}.
Answer Answer::failure(Status status, const char* reason) {
    return json(Json::object({{"errors", Json::array({reason})}}), status);
}

// The groups of a pattern become `pathNumber(0)`, `pathNumber(1)` and so on, so moving a group
// changes what its handler reads. A route without a `Work` runs in a transaction. That must not
// happen to `grantToken`, as `signIn` opens transactions of its own.
const std::vector<Api::Route> Api::ROUTES = {
    {Method::Get, "/support2/global/1point7/[^/]+", &Api::probe, Work::Unlocked},
    {Method::Post, "/api/app_version/validate", &Api::checkVersion, Work::Unlocked},
    {Method::Post, "/oauth/token", &Api::grantToken, Work::PasswordCheck},
    {Method::Get, "/tokens/setup", &Api::userInfo},
    {Method::Get, "/tokens/reset", &Api::signOut},
    {Method::Post, "/api/games", &Api::newGame},
    {Method::Post, "/api/games/([0-9]+)/activate", &Api::activateGame},
    {Method::Post, "/api/games/([0-9]+)/finalise", &Api::saveGame},
    {Method::Post, "/api/games/practice", &Api::reportPractice},
    {Method::Get, "/api/users/", &Api::findStudent},
    {Method::Get, "/api/users/([0-9]+)/top_scores", &Api::topScores},
    {Method::Get, "/api/users/([0-9]+)/user_status", &Api::userStatus},
    {Method::Get, "/api/users/([0-9]+)/friends", &Api::listBuddies},
    {Method::Get, "/api/users/([0-9]+)/friend_requests", &Api::listInvitations},
    {Method::Post, "/api/users/([0-9]+)/friend_requests", &Api::invite},
    {Method::Put, "/api/users/([0-9]+)/friend_requests/([0-9]+)", &Api::acceptInvitation},
    {Method::Delete, "/api/users/([0-9]+)/friend_requests/([0-9]+)", &Api::declineInvitation},
    {Method::Get, "/api/users/([0-9]+)/challenges", &Api::listChallenges},
    {Method::Post, "/api/users/([0-9]+)/challenges/play", &Api::reportChallenge},
    {Method::Get, "/avatars/([0-9]+)-([0-9]+)-([0-9]+)\\.png", &Api::avatar, Work::Unlocked},
    {Method::Post, "/api/v3/projects/([^/]+)/notices", &Api::takeNotice},
};

Api::Api(Database& database, const Options& options, Hooks hooks)
    : _database(database),
      _options(options),
      _hooks(std::move(hooks)),
      _integrity(options.integrity),
      _versions(options.minimumVersion, options.latestVersion),
      _accounts(database),
      _games(database),
      _buddies(database),
      _challenges(database) {
    // `put` would reset the password and end the tokens of a student who exists, so it runs only
    // if `find` gives none. As `put` hashes a password, an `Api` must not be constructed inside a
    // transaction.
    if (const std::string& name = options.anonymousStudent; !name.empty()) {
        const auto student = _accounts.find(name);
        _anonymous = student ? student->id : _accounts.put(name, generatePassword(), "", options.hashCost);
    }
}

Answer Api::probe(const Call&) {
    return {OK, "online\n", "text/plain"};
}

Answer Api::checkVersion(const Call& call) {
    const std::string system = call.body().text("osType");
    if (system != "Android" && system != "iOS") throw Refusal(UNPROCESSABLE, "No such osType");
    return Answer::json({{"code", _versions.judge(call.body().text("version"))}});
}

// `expires_in` is the same lifetime that `signIn` gets, counted in seconds.
Answer Api::grantToken(const Call& call) {
    const Fields grant = call.body();
    if (grant.text("grant_type") != "password") throw Refusal(BAD_REQUEST, "No such grant_type");
    // The password is checked outside the database, as a class that signs in at once would hold up every call.
    const std::string token = _accounts.signIn(grant.text("username"), grant.text("password"), _options.tokenLifetime,
                                               _hooks.duringPasswordCheck);
    return Answer::json(
        {{"access_token", token}, {"token_type", "bearer"}, {"expires_in", _options.tokenLifetime.count()}});
}

Answer Api::userInfo(const Call& call) {
    const Id student = signedIn(call);
    return Answer::json({{"id", student}, {"currentCompetition", COMPETITION}, {"currentRoundNumber", _options.round}});
}

Answer Api::signOut(const Call& call) {
    _accounts.signOut(call.token().value_or(""));
    return {};
}

// The letters chosen here go only into a game of the student's own. `issueAnswer` isn't given
// them, so the reply takes its letters from the game and not from the local variable.
Answer Api::newGame(const Call& call) {
    const Fields body = call.body();
    const Id student = player(call, body.number("user_id"));
    requireCompetition(body);
    const std::string letters = _options.letters.empty() ? Games::dealLetters() : _options.letters;
    const std::optional<Game> game = body.has("challenge_id")
                                         ? _challenges.issueAnswer(student, body.number("challenge_id"))
                                         : _games.issue(student, letters);
    // Not a refusal, which would undo the answer that the challenge has just been given.
    if (!game) return Answer::failure(CONFLICT, "The challenge has been answered");
    return Answer::json({{"id", game->id}, {"letters", game->letters}}, CREATED);
}

Answer Api::activateGame(const Call& call) {
    _games.activate(player(call), call.pathNumber(0));
    return {};
}

// Both sums must match before anything is stored: the checksum covers the game and the score, the
// pretzel the score alone. `detailsOf` is an argument of `save`, so its refusals come before the
// save too.
Answer Api::saveGame(const Call& call) {
    const Id student = player(call);
    const Id game = call.pathNumber(0);
    const Fields save = call.body();
    const std::int64_t score = save.number("score");
    if (save.text("checksum") != _integrity.checksum(game, score)) throw Refusal(UNPROCESSABLE, "Wrong checksum");
    if (decodeBase64(save.text("pretzel")) != _integrity.sum(score)) throw Refusal(UNPROCESSABLE, "Wrong pretzel");
    _games.save(student, game, score, detailsOf(save));
    return {};
}

Answer Api::reportPractice(const Call& call) {
    requireCompetition(call.body().object("practice"));
    _database.query("INSERT INTO practice_reports VALUES (?)", {call.body().number("count")});
    return {CREATED};
}

Answer Api::topScores(const Call& call) {
    return Answer::json(_games.topScores(pathOwner(call)));
}

// Counts the challenges that `stateOf` would call "my_turn".
Answer Api::userStatus(const Call& call) {
    const Id student = pathOwner(call);
    const auto challenges = _challenges.of(student);
    const auto waiting =
        std::count_if(challenges.begin(), challenges.end(), [](const Challenge& each) { return !each.ownScore; });
    return Answer::json({{"friendRequests", _buddies.invitersOf(student).size()}, {"requestedChallenges", waiting}});
}

Answer Api::findStudent(const Call& call) {
    // Called just for its refusal: the search is for signed-in students, but doesn't depend on
    // which one asks.
    signedIn(call);
    Json found = Json::array();
    // Only a whole name matches, so that nobody can list the students.
    if (const auto student = _accounts.find(call.variable("username"))) {
        // The result is a list of no or one student, and the classes are a list of no or one
        // school.
        Json classes = Json::array();
        if (!student->school.empty()) classes.push_back(Json::object({{"schoolName", student->school}}));
        found.push_back({{"id", student->id}, {"username", student->name}, {"studentClasses", classes}});
    }
    return Answer::json(found);
}

Answer Api::listBuddies(const Call& call) {
    return Answer::json(buddyRecords(_buddies.of(pathOwner(call))));
}

Answer Api::listInvitations(const Call& call) {
    return Answer::json(buddyRecords(_buddies.invitersOf(pathOwner(call))));
}

// Answers with CREATED even when the invitation turns out to accept a waiting one.
Answer Api::invite(const Call& call) {
    const Id student = pathOwner(call);
    _buddies.invite(student, call.body().number("friend_id"));
    return {CREATED};
}

// The path names the receiver first and the inviter second: a PUT to
// "/api/users/5/friend_requests/9" lets student 5 accept the invitation from 9.
Answer Api::acceptInvitation(const Call& call) {
    _buddies.accept(pathOwner(call), call.pathNumber(1));
    return {};
}

Answer Api::declineInvitation(const Call& call) {
    _buddies.decline(pathOwner(call), call.pathNumber(1));
    return {};
}

// A missing score is sent as 0, just like a real 0, so only the state tells the two apart.
Answer Api::listChallenges(const Call& call) {
    Json records = Json::array();
    for (const Challenge& challenge : _challenges.of(pathOwner(call))) {
        // The app calls the buddy the challenger, whoever opened the challenge.
        records.push_back({{"id", challenge.id},
                           {"challengerId", challenge.buddy},
                           {"state", stateOf(challenge)},
                           {"challengerScore", challenge.buddyScore.value_or(0)},
                           {"userScore", challenge.ownScore.value_or(0)}});
    }
    return Answer::json(records);
}

Answer Api::reportChallenge(const Call& call) {
    const Id student = player(call, call.pathNumber(0));
    // The temporary from `body()` may go, as the new `Fields` refers to the JSON inside the
    // `Call`.
    const Fields challenge = call.body().object("challenge");
    _challenges.report(student, challenge.number("challengee_id"), challenge.number("game_id"));
    return {};
}

Answer Api::avatar(const Call& call) {
    const Avatar avatar{call.pathNumber(0), call.pathNumber(1), call.pathNumber(2)};
    // Must come before `toPng`, which uses the numbers as indexes into tables without checking
    // them.
    if (!avatar.exists()) throw Refusal(NOT_FOUND, "No such avatar");
    return {OK, avatar.toPng(), "image/png"};
}

Answer Api::takeNotice(const Call& call) {
    // Without a configured key every notice is refused. That test stands first, so the query isn't
    // even read then.
    if (_options.errorApiKey.empty() || call.pathText(0) != _options.errorProjectId ||
        call.variable("key") != _options.errorApiKey)
        throw Refusal(UNAUTHORIZED, "Wrong project or key");
    if (call.body().list("errors").empty()) throw Refusal(UNPROCESSABLE, "A notice needs an error");
    // Keeps the body's text exactly as it was sent, not the parsed JSON written out anew.
    const auto notice = _database.first("INSERT INTO notices (json) VALUES (?) RETURNING id", {call.bodyText()});
    return Answer::json({{"id", std::to_string(notice->number(0))}}, CREATED);
}

Id Api::signedIn(const Call& call) const {
    return _accounts.ownerOf(call.token().value_or(""));
}

Id Api::pathOwner(const Call& call) const {
    return requireSame(signedIn(call), call.pathNumber(0));
}

// A token that is present is always checked, so an expired one refuses the call instead of falling
// back to the anonymous student.
Id Api::player(const Call& call) const {
    return _anonymous && !call.token() ? *_anonymous : signedIn(call);
}

// Claiming 0 is accepted as it stands only without a token. With the token of student 5, a claim
// of 5 passes and a claim of 0 is refused; without one, a claim of 7 passes only if the anonymous
// student is 7.
Id Api::player(const Call& call, Id claimed) const {
    const Id student = player(call);
    return claimed == 0 && !call.token() ? student : requireSame(student, claimed);
}

} // namespace zd::server
