#include "platform/audio/Sound.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

/// 0.3 seconds of a 440 Hz tone, at twice our rate.
std::string toneMp3() {
    return Files::read(SOUND_SEEDS "/tone.mp3", 1 << 16).value_or("");
}

/// How often the wave climbs from well below zero to well above, which the encoder's near-silent padding never does.
size_t riseCount(const std::vector<int16_t>& samples) {
    constexpr int16_t WELL = 4000;
    size_t rises = 0;
    bool below = false;
    for (const int16_t sample : samples) {
        if (below && sample > WELL) ++rises;
        if (sample < -WELL || sample > WELL) below = sample < -WELL;
    }
    return rises;
}

TEST(Sound, AnMp3IsReadAtOurRateAndWhatIsNoMp3IsNot) {
    const std::string tone = toneMp3();
    ASSERT_GT(tone.size(), 1000u);
    const SoundPtr sound = Sound::fromMp3(tone);
    ASSERT_TRUE(sound);
    // The encoder pads the start and the end by a frame or two.
    EXPECT_NEAR(sound->length().count(), 300, 110);
    EXPECT_NEAR(riseCount(sound->samples()), 132, 10);
    const SoundPtr firstHalf = Sound::fromMp3(tone.substr(0, tone.size() / 2));
    ASSERT_TRUE(firstHalf);
    EXPECT_LT(firstHalf->samples().size(), sound->samples().size());
    EXPECT_FALSE(Sound::fromMp3(""));
    EXPECT_FALSE(Sound::fromMp3("<html>The file is blocked</html>"));
    EXPECT_FALSE(Sound::fromMp3(std::string(4096, '\xFF')));
}

} // namespace
} // namespace zd
