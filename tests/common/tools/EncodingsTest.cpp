/*
 * Pins down how values are turned into text and back: JSON, Base64, percent escapes and shortened
 * paths. Most cases name both the input and the exact expected text, so a change of even one byte
 * in the output shows. Malformed input is tried beside the good, because the readers differ:
 * parsing JSON throws, reading a field gives none, and unescaping leaves what it can't read. The
 * tests share no state.
 */
#include "common/tools/Base64.h"
#include "common/tools/QLJson.h"
#include "common/tools/URLCoder.h"
#include "common/tools/URLTrimmer.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(QLJson, WritesKeysInOrderAndWholeRealsWithoutAFraction) {
    const std::string text = R"({"z":[1,-2.5,true,null],"a":{"é":"\"\n"}})";
    EXPECT_EQ(QLJson::stringify(QLJson::parse(text)), text);
    // A whole real loses its fraction, 42.0 to 42, and negative zero loses its sign as well.
    EXPECT_EQ(QLJson::stringify(Json{{"score", 42.0}, {"log", {-0.0, 1e300}}}), R"({"score":42,"log":[0,1e+300]})");
    // The byte FF can't occur in UTF-8, so it's written as the replacement character and nothing
    // is thrown.
    EXPECT_EQ(QLJson::stringify("a\xFF"), "\"a\uFFFD\"");
}

TEST(QLJson, RefusesWhatIsNotJsonOrNestsTooDeeply) {
    // A depth of 2 gives "[[]]".
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    for (const std::string& text :
         std::vector<std::string>{"", "  ", "<html>", "{\"a\":", "1 2", "1e999", nested(100'000)}) {
        EXPECT_THROW(QLJson::parse(text), std::runtime_error);
        EXPECT_FALSE(QLJson::tryParse(text));
    }
    EXPECT_TRUE(QLJson::tryParse(nested(JsonV10::MAX_DEPTH)));
    // Brackets inside a string aren't nesting, and the escaped quote before them must not be taken
    // for the end of the string.
    EXPECT_TRUE(QLJson::tryParse("\"\\\"" + nested(1000) + "\""));
}

TEST(QLJson, ReadsAWrongShapeAsNone) {
    const Json json =
        QLJson::parse(R"({"name":"Ann","id":7.9,"big":9007199254740993,"huge":1e30,"ok":false,"list":[1]})");
    EXPECT_EQ(QLJson::text(json, "name"), "Ann");
    EXPECT_EQ(QLJson::integer(json, "id"), 7);
    // This is 2^53 + 1, which a double can't hold, so the value must never pass through one.
    EXPECT_EQ(QLJson::integer64(json, "big"), 9007199254740993);
    EXPECT_EQ(QLJson::boolean(json, "ok"), false);
    EXPECT_TRUE(QLJson::array(json, "list"));

    EXPECT_FALSE(QLJson::text(json, "id"));
    EXPECT_FALSE(QLJson::number(json, "name"));
    // Too big for 32 bits, so the answer is none and not a wrapped number.
    EXPECT_FALSE(QLJson::integer(json, "big"));
    EXPECT_FALSE(QLJson::integer64(json, "huge"));
    EXPECT_FALSE(QLJson::object(json, "list"));
    for (const char* key : {"list", "name", "missing"}) EXPECT_FALSE(QLJson::text(QLJson::field(json, key), "name"));
}

TEST(Base64, IsTheStandardEncoding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"é€", "w6nigqw="}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [text, base64] : cases) {
        EXPECT_EQ(Base64::encode(text), base64);
        EXPECT_EQ(Base64::decode(base64), text);
    }
}

TEST(URLCoder, EscapesCodeUnitsAndReadsThemBack) {
    const std::string text = "{\"a\": é€😀@-_.*+/}";
    // Characters below 256 take two digits and the others four; the emoji lies beyond 16 bits and
    // becomes two surrogate escapes.
    const std::string escaped = "%7B%22a%22%3A%20%E9%u20AC%uD83D%uDE00@-_.*+/%7D";
    EXPECT_EQ(URLCoder::escape(text), escaped);
    EXPECT_EQ(URLCoder::unescape(escaped), text);
    EXPECT_EQ(URLCoder::unescape("%c3%a9 %zz %uD83D %u12 %4"), "é %zz \uFFFD %u12 %4");
}

TEST(URLTrimmer, KeepsWhatFollowsTheLastSlashes) {
    EXPECT_EQ(URLTrimmer::trimURL("a/b/c/d/e"), "c/d/e");
    EXPECT_EQ(URLTrimmer::trimURL("a/b/c/d/e", 1), "e");
    EXPECT_EQ(URLTrimmer::trimURL("x/y"), "y");
    EXPECT_EQ(URLTrimmer::trimURL("plain"), "plain");
}

} // namespace

} // namespace zd
