#include "support/Player.h"

namespace zd {
namespace {

std::vector<std::string> withServer(std::vector<std::string> options, const StandInServer& server) {
    options.insert(options.end(), {"--server", server.url()});
    return options;
}

Environment withIntegrity(Environment environment, const StandInServer& server) {
    environment.emplace("ZENDRILL_INTEGRITY", server.integrity());
    return environment;
}

} // namespace

Player::Player(const StandInServer& server, std::vector<std::string> options, Environment environment)
    : Driver(withServer(std::move(options), server), withIntegrity(std::move(environment), server)) {}

void Player::answer(const std::string& words, const Query& button) {
    waitFor(textWith(words));
    clickOn(button);
}

void Player::openLoginPopup() {
    settle();
    clickOn(LOGIN);
    waitFor(SUBMIT_LOGIN);
}

void Player::fillInLogin(const std::string& name, const std::string& password) {
    const Query fields = ofClass("InputTextField");
    retype(findAll(fields).at(0), name);
    retype(findAll(fields).at(1), password);
}

void Player::retype(const Node& field, const std::string& text) {
    constexpr int LONGEST_ENTRY = 20;
    click({field.bounds.right() - 2, field.centre().y});
    for (int count = 0; count < LONGEST_ENTRY; ++count) key("backspace");
    if (!text.empty()) type(text);
}

void Player::tryToSignIn(const std::string& name, const std::string& password) {
    openLoginPopup();
    fillInLogin(name, password);
    clickOn(SUBMIT_LOGIN);
}

void Player::signIn(const std::string& name, const std::string& password) {
    tryToSignIn(name, password);
    waitFor(PLAY);
}

void Player::signOut() {
    clickOn(OPTIONS);
    clickOn(SIGN_OUT);
    answer("Are you sure you want to sign out?", YES);
    waitFor(LOGIN);
}

} // namespace zd
