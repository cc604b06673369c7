/*
 * Checks the remembered logins against a secret store whose "login" item the tests can read and
 * write as text. Changes stay in memory until save() writes the whole record, and load() replaces
 * them with what is stored. The remaining cases cover damaged or foreign records, a store that
 * turns up late, and a real keyring store across a restart.
 */
#include "common/model/LocalLoginStoreVO.h"

#include "platform/storage/KeyringStore.h"
#include "support/ModelTest.h"
#include "support/TestKeyring.h"

namespace zd {
namespace {

class LocalLoginStoreVOTest : public ModelTest {
protected:
    LocalLoginStoreVO& logins = LocalLoginStoreVO::getInstance();
};

TEST_F(LocalLoginStoreVOTest, SignInsAreStoredOnlyWhenSavedAndAFailedOneIsForgotten) {
    auto& items = installSecretStore();
    logins.addUser("Mia", "secret");
    // Names are case-sensitive, so this is a second user and not an update of "Mia".
    logins.addUser("mia");
    EXPECT_TRUE(items.empty());
    logins.save();
    EXPECT_EQ(items["login"],
              R"({"users":[{"name":"Mia","password":"secret"},{"name":"mia","password":null}],"last_user":"mia"})");

    // Adding a known name without a password clears the password in memory only, so load() brings
    // the stored one back.
    logins.addUser("Mia");
    EXPECT_FALSE(logins.doesUserHavePassword("Mia"));
    logins.load();
    EXPECT_EQ(logins.getUserPassword("Mia"), "secret");

    // Clearing the mark first leaves deleteTempUser() with nothing to delete. The second round
    // keeps the mark, so "Mia" goes, though last_user still names her.
    logins.setTempUser("mia");
    logins.clearTempUser();
    logins.deleteTempUser();
    logins.addUser("Mia", "wrong");
    logins.setTempUser("Mia");
    logins.deleteTempUser();
    logins.save();
    EXPECT_EQ(items["login"], R"({"users":[{"name":"mia","password":null}],"last_user":"Mia"})");
}

TEST_F(LocalLoginStoreVOTest, AnUnreadableItemIsEmpty) {
    auto& items = installSecretStore();
    // Text that parses but lacks a users array is treated like broken text: even a usable
    // last_user is dropped.
    for (const char* text :
         {"null", "", "{broken", "[]", "7", R"({"last_user":"mia"})", R"({"users":{"name":"mia"}})"}) {
        items["login"] = text;
        logins.load();
        logins.save();
        EXPECT_EQ(items["login"], R"({"users":[],"last_user":null})") << text;
    }
}

TEST_F(LocalLoginStoreVOTest, AnotherWritersRecordKeepsItsMembersAndLosesMalformedUsers) {
    auto& items = installSecretStore();
    items["login"] = R"({"v":2,"users":[null,{"name":7},{"name":"x","password":[]},)"
                     R"({"name":"a","password":"1","n":1},{"name":"a","password":"2"},{"name":"a"}],"last_user":5})";
    // No load() is needed, since the first question reads the store. A last_user that is not text
    // counts as absent, and with duplicate names the first password wins.
    EXPECT_EQ(logins.getLastUserName(), std::nullopt);
    EXPECT_FALSE(logins.doesUserExist("x"));
    EXPECT_EQ(logins.getUserPassword("a"), "1");

    logins.deleteUser("a");
    // Two records named "a" are left at this point, and both take the new password. The members
    // "v" and "n", which this code does not use, must survive the rewrite.
    logins.updateUser("a", "3");
    logins.save();
    EXPECT_EQ(items["login"],
              R"({"v":2,"users":[{"name":"a","password":"3","n":1},{"name":"a","password":"3"}],"last_user":"a"})");
}

TEST_F(LocalLoginStoreVOTest, WithoutAStoreEachAccessIsReportedAndALateStoreIsNotWiped) {
    logins.addUser("mia", "secret");
    logins.save();
    // One report comes from addUser() and one from save(); the login itself is still kept in
    // memory.
    EXPECT_THAT(takeErrors(), testing::ElementsAreArray(std::vector<std::string>(
                                  2, "Attempted to access EncryptedLocalStore on an unsuported device")));
    EXPECT_EQ(logins.getUserPassword("mia"), "secret");

    auto& items = installSecretStore();
    items["login"] = R"({"users":[{"name":"leo","password":"his"}],"last_user":"leo"})";
    // The earlier attempt never read a store, so this save must merge with the stored users
    // instead of overwriting them.
    logins.save();
    EXPECT_EQ(items["login"],
              R"({"users":[{"name":"leo","password":"his"},{"name":"mia","password":"secret"}],"last_user":"mia"})");
}

TEST_F(LocalLoginStoreVOTest, ALoginSavedJustBeforeQuittingIsInTheKeyringAtTheNextRun) {
    const TestKeyring keyring;
    const auto restart = [] {
        // Removing the old store first matters: otherwise the new one would be constructed while
        // the old one was still installed.
        SecretStore::install(nullptr);
        SecretStore::install(std::make_unique<KeyringStore>("Test", std::chrono::minutes(1)));
    };
    restart();
    logins.addUser("mia", "secret");
    logins.save();

    restart();
    logins.load();
    EXPECT_EQ(logins.getUserPassword("mia"), "secret");
    // The store is removed while the keyring still exists, as the local `keyring` is destroyed
    // when the test ends.
    SecretStore::install(nullptr);
}

} // namespace
} // namespace zd
