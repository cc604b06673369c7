/*
 * Checks a store that keeps its items in the desktop's keyring, run against a test keyring that
 * can freeze, lock, refuse writes or vanish. Opening a store tells whether the keyring can be
 * used, and later opens bring in what other stores have written and pass on writes still waiting.
 * A second store under the same application name serves as the proof that a write really reached
 * the keyring, since the writing store returns its own text either way.
 */
#include "platform/storage/KeyringStore.h"

#include "support/PlatformTest.h"
#include "support/TestKeyring.h"

namespace zd {
namespace {

using namespace std::chrono_literals;

/// Long enough that `open` always has the keyring's answer.
constexpr auto PATIENT = 60s;
constexpr std::string_view REFUSED = "WARN The keyring did not store the item login\n";

class KeyringStoreTest : public PlatformTest {
protected:
    // Writes as another run of the application would, with a store that is gone on return. A
    // failed assertion in here ends only this helper, not the test that called it.
    static void remember(const std::string& key, const std::string& text) {
        KeyringStore store("Test", PATIENT);
        ASSERT_TRUE(store.open());
        store.write(key, text);
        ASSERT_TRUE(store.open());
    }

    TestKeyring keyring;
};

TEST_F(KeyringStoreTest, ItemsReachOtherRunsOfTheSameApplicationOnly) {
    KeyringStore running("Test", PATIENT);
    ASSERT_TRUE(running.open());
    EXPECT_EQ(running.read("login"), std::nullopt);

    remember("login", "first");
    remember("login", "Zoë's");
    remember("other", "second");

    // This store was open before the items were written, and sees them only after opening again.
    ASSERT_TRUE(running.open());
    EXPECT_EQ(running.read("login"), "Zoë's");
    EXPECT_EQ(running.read("other"), "second");

    KeyringStore stranger("Stranger", PATIENT);
    ASSERT_TRUE(stranger.open());
    EXPECT_EQ(stranger.read("login"), std::nullopt);
    EXPECT_EQ(console, "");
}

TEST_F(KeyringStoreTest, AKeyringThatHangsHoldsNothingUpAndLosesNoWrite) {
    remember("login", "old");
    keyring.freeze();
    // So short a patience makes the open give up on the frozen keyring instead of waiting for it.
    KeyringStore store("Test", 10ms);
    EXPECT_FALSE(store.open());

    keyring.thaw();
    while (!store.open()) continue;
    EXPECT_EQ(store.read("login"), "old");

    keyring.freeze();
    store.write("login", "new");
    // The keyring is frozen again, but this store has opened before, so it stays usable and reads
    // back its own waiting write.
    EXPECT_TRUE(store.open());
    EXPECT_EQ(store.read("login"), "new");

    keyring.thaw();
    KeyringStore other("Test", PATIENT);
    while (other.open() && other.read("login") == "old" && store.open()) continue;
    EXPECT_EQ(other.read("login"), "new");
}

TEST_F(KeyringStoreTest, ALockedKeyringIsNoStoreAndAWriteThatItRefusesIsTold) {
    remember("login", "old");
    KeyringStore store("Test", PATIENT);
    ASSERT_TRUE(store.open());

    keyring.lock();
    // A locked keyring refuses the write, and unlike plain refusal of writes it also makes the
    // next open fail.
    store.write("login", "secret");
    EXPECT_FALSE(store.open());
    EXPECT_THAT(console, testing::StartsWith(REFUSED));
}

TEST_F(KeyringStoreTest, AWriteThatTheKeyringRefusesIsKeptAndStoredOnceItIsAccepted) {
    KeyringStore store("Test", PATIENT);
    ASSERT_TRUE(store.open());
    keyring.refuseWrites();
    store.write("login", "new");
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.read("login"), "new");
    // The write may be tried once more before the open has its answer.
    EXPECT_THAT(console, testing::StartsWith(REFUSED));

    keyring.acceptWrites();
    // Nothing is written again: this open alone has to deliver the text that was refused before.
    ASSERT_TRUE(store.open());
    KeyringStore other("Test", PATIENT);
    ASSERT_TRUE(other.open());
    EXPECT_EQ(other.read("login"), "new");
}

TEST_F(KeyringStoreTest, AWriteStillRefusedAtTheEndIsToldOnceMore) {
    std::string told;
    {
        KeyringStore store("Test", PATIENT);
        ASSERT_TRUE(store.open());
        keyring.refuseWrites();
        store.write("login", "new");
        ASSERT_TRUE(store.open());
        // Taken while the store still lives, so the comparison below shows exactly what its end
        // adds: one more warning.
        told = console;
    }
    EXPECT_EQ(console, told + std::string(REFUSED));
}

TEST_F(KeyringStoreTest, WithoutAKeyringThereIsNoStore) {
    keyring.remove();
    EXPECT_FALSE(KeyringStore("Test", PATIENT).open());
}

} // namespace
} // namespace zd
