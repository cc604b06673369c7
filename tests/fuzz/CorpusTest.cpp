/*
 * Replays each file in a target's corpus folder through that target, as one parameterised test per
 * target, and expects no exception.
 */
#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zd {

void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

using Corpus = testing::TestWithParam<FuzzTarget>;

TEST_P(Corpus, EverySeedAndEarlierFindingPasses) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CORPUS_FOLDER) / GetParam().corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        // The name is flushed before the bytes are run, so if they bring the whole process down,
        // the last name printed is the culprit's.
        std::cout << entry.path().filename() << std::endl;
        EXPECT_NO_THROW(GetParam().run(bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()));

} // namespace
} // namespace zd
