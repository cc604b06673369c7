/*
 * Checks playback without a sound device: time is advanced with runFor(), and samples are drawn
 * from the one shared Mixer by hand. Most tests play a constant tone, so that each sample drawn
 * shows directly how loud the channels are together. The tests that draw samples first make the
 * mixer audible. The last one checks the embedded sounds themselves.
 */
#include "platform/audio/SoundChannel.h"
#include "platform/core/Embedded.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

struct Audio : PlatformTest {
    static int16_t nextSample() {
        int16_t sample = 0;
        Mixer::getInstance().mix({&sample, 1});
        return sample;
    }

    static std::vector<int16_t> nextSamples(size_t count) {
        std::vector<int16_t> samples(count);
        Mixer::getInstance().mix(samples);
        return samples;
    }

    // One second at a constant 1000, so a channel at volume 0.5 adds 500 to each sample.
    const SoundPtr hum = std::make_shared<Sound>(std::vector<int16_t>(Sound::SAMPLE_RATE, 1000));
};

TEST_F(Audio, AChannelReportsItsPositionAndItsEndWithNoDevice) {
    int ends = 0;
    const auto channel = SoundChannel::play(hum, Milliseconds(250));
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, [&] { ++ends; });

    runFor(Seconds(0.5));
    // The sound starts 250 ms in and runs for 500 more. The next second takes it past its end at
    // 1000 ms, which must be reported just once.
    EXPECT_NEAR(channel->position().count(), 750, 0.01);
    EXPECT_EQ(ends, 0);
    runFor(Seconds(1));
    EXPECT_EQ(ends, 1);
}

TEST_F(Audio, ChannelsAreMixedAtTheirVolumesUntilStoppedOrLetGo) {
    Mixer::getInstance().setAudible(true);
    auto loud = SoundChannel::play(hum);
    const auto soft = SoundChannel::play(hum, {}, 0.5);
    EXPECT_EQ(nextSample(), 1500);
    // Letting go of the last pointer ends the sound as stop() does, but with a fade, so the fade's
    // samples are drawn before the level is checked.
    loud.reset();
    soft->setVolume(0.25);
    nextSamples(Mixer::FADE_OUT_SAMPLES);
    EXPECT_EQ(nextSample(), 250);
    soft->stop();
    nextSamples(Mixer::FADE_OUT_SAMPLES);
    EXPECT_EQ(nextSample(), 0);

    // The loop ends when play() gives null, which it does once 32 channels are in use.
    std::vector<std::shared_ptr<SoundChannel>> crowd;
    while (const auto channel = SoundChannel::play(hum, {}, 2)) crowd.push_back(channel);
    EXPECT_EQ(crowd.size(), 32u);
    // At volume 2 the crowd adds up to 64,000, which would wrap round to -1,536 in 16 bits. It
    // must be held at the top of the range instead.
    EXPECT_GT(nextSample(), 30000);
}

TEST_F(Audio, ASoundThatIsCutShortFadesOutWithoutAClick) {
    Mixer::getInstance().setAudible(true);
    const std::pair<const char*, void (*)(std::shared_ptr<SoundChannel>&)> endings[] = {
        {"stopped", [](std::shared_ptr<SoundChannel>& channel) { channel->stop(); }},
        {"let go", [](std::shared_ptr<SoundChannel>& channel) { channel.reset(); }}};
    for (const auto& [how, end] : endings) {
        auto channel = SoundChannel::play(hum);
        ASSERT_EQ(nextSample(), 1000) << how;
        end(channel);
        // A hundredth of a second, by whose end the sound must be silent. As no step may exceed
        // 50, the fall from 1000 takes at least 20 samples.
        const std::vector<int16_t> after = nextSamples(Sound::SAMPLE_RATE / 100);
        int16_t previous = 1000;
        for (const int16_t sample : after) {
            EXPECT_LE(sample, previous) << how;
            EXPECT_LE(previous - sample, 50) << how;
            previous = sample;
        }
        EXPECT_EQ(after.back(), 0) << how;
    }

    // Nothing of it has reached the device, so nothing is cut.
    SoundChannel::play(hum)->stop();
    EXPECT_EQ(nextSample(), 0);
}

TEST_F(Audio, EveryEmbeddedSoundLeavesHeadroomAndEndsWithoutAClick) {
    constexpr int MINUS_3_DB = 23197;
    for (const EmbeddedFile& file : embeddedFiles()) {
        if (!file.path.starts_with("sounds/")) continue;
        const SoundPtr sound = Sound::fromWav(file.bytes());
        ASSERT_TRUE(sound) << file.path;
        const auto& samples = sound->samples();
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        // The lowest sample is negated as an int, since 32,768 does not fit into 16 bits.
        EXPECT_LT(std::max<int>(-*low, *high), MINUS_3_DB) << file.path;
        // A sound that starts or ends far from zero jumps from or to silence, which is heard as a
        // click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 100) << file.path;
        // Thirty bytes do not even hold a whole WAV header, and must give null.
        EXPECT_FALSE(Sound::fromWav(file.bytes().substr(0, 30)));
    }
    EXPECT_GT(Sound::named("assets.zendrill.sounds.Go")->length(), Milliseconds(100));
    EXPECT_THAT([] { Sound::named("assets.no.Such"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("sounds/no/Such.wav")));
}

} // namespace
} // namespace zd
