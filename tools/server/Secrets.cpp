#include "server/Secrets.h"

#include <array>
#include <semaphore>
#include <sodium.h>
#include <stdexcept>

namespace zd::server {

namespace {

using Bytes = std::array<unsigned char, 32>;

constexpr std::string_view PASSWORD_WORDS[] = {
    "ant",  "bat",  "bee",  "bird", "boat", "book", "bug",  "bun",  "cake", "cat",  "cave", "corn", "cow",
    "crab", "cup",  "dog",  "drum", "duck", "egg",  "farm", "fish", "fox",  "frog", "game", "goat", "hat",
    "hen",  "hop",  "jam",  "jet",  "jump", "king", "kite", "map",  "moon", "moth", "mud",  "nest", "park",
    "pen",  "pink", "pond", "pup",  "rain", "red",  "ring", "rock", "sand", "seed", "ship", "sing", "sky",
    "snow", "sock", "star", "sun",  "swim", "tent", "toad", "toy",  "tree", "van",  "web",  "zoo"};
// Neither 0 nor 1, which look like letters.
constexpr std::string_view PASSWORD_DIGITS = "23456789";

void requireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string toHex(const Bytes& bytes) {
    char text[2 * sizeof(Bytes) + 1];
    return sodium_bin2hex(text, sizeof text, bytes.data(), bytes.size());
}

/// A password's hash takes 64 MiB of fresh memory while it is worked out, which the system must find and then take
/// back. More than two at once stall every other thread of the server: with three, the crowd of a few classes signing
/// in held up even the probe for a second or more, while two keep it to a moment and still halve their wait.
constexpr std::ptrdiff_t HASHES_AT_ONCE = 2;

/// Holds one of the places in which a hash may be worked out, for as long as it lives.
class HashingTurn {
public:
    HashingTurn() { turns().acquire(); }
    ~HashingTurn() { turns().release(); }

private:
    static std::counting_semaphore<>& turns() {
        static std::counting_semaphore<> turns(HASHES_AT_ONCE);
        return turns;
    }
};

} // namespace

size_t randomBelow(size_t count) {
    requireSodium();
    return randombytes_uniform(static_cast<uint32_t>(count));
}

std::string generatePassword() {
    std::string password;
    for (int i = 0; i < 3; ++i) password += PASSWORD_WORDS[randomBelow(std::size(PASSWORD_WORDS))];
    for (int i = 0; i < 2; ++i) password += PASSWORD_DIGITS[randomBelow(PASSWORD_DIGITS.size())];
    return password;
}

std::string hashPassword(const std::string& password, HashCost cost) {
    requireSodium();
    const bool minimal = cost == HashCost::Minimal;
    const HashingTurn turn;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Not enough memory to hash a password");
    return hash;
}

bool passwordMatches(const std::string& password, const std::string& hash) {
    requireSodium();
    const HashingTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string generateToken() {
    requireSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::string hashToken(const std::string& token) {
    requireSodium();
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return toHex(hash);
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace zd::server
