/*
 * Lets SDL's disk driver write the mixed sound into a pipe and reads the samples back, then checks
 * that an unknown driver gives no audio instead of an error.
 */
#include "platform/host/sdl/SdlAudio.h"

#include "platform/audio/SoundChannel.h"
#include "support/PlatformTest.h"

#include <unistd.h>

namespace zd {
namespace {

using SdlAudioTest = PlatformTest;

TEST_F(SdlAudioTest, ASoundReachesTheDevice) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", ("/dev/fd/" + std::to_string(ends[1])).c_str(), 1);
    auto audio = SdlAudio::open(Mixer::getInstance());
    ASSERT_TRUE(audio);

    const auto channel = SoundChannel::play(std::make_shared<Sound>(std::vector<int16_t>(100, 1234)), {}, 1);
    int16_t sample = 0;
    // Silence may come before the sound, so zeros are skipped, up to 30 seconds of them.
    for (int count = 0; sample == 0 && count < 30 * Sound::SAMPLE_RATE; ++count)
        ASSERT_EQ(read(ends[0], &sample, sizeof sample), 2);
    EXPECT_EQ(sample, 1234);

    // The device goes first, as it still writes to the pipe.
    audio.reset();
    for (const int end : ends) close(end);
}

TEST_F(SdlAudioTest, NoDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(SdlAudio::open(Mixer::getInstance()));
}

} // namespace
} // namespace zd
