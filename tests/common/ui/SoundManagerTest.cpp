/*
 * Judges playback by what reaches the mix rather than by the state of the players. The fixture
 * runs frames, takes the matching samples from the Mixer and sums their levels; the tests divide
 * that sum by one whole play of the jingle, or by the sample rate for constant tones. Sounds are
 * started and stopped on the shared SoundManager or through QLView, whose static calls also reach
 * effects started on the manager. Sound time passes in listenFor(), so calls with no listening
 * between them fall at the same moment of a sound.
 */
#include "common/ui/sound/SoundManager.h"
#include "common/ui/base/QLView.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Sounds : ModelTest {
    Sounds() {
        Mixer::getInstance().setAudible(true);
        sounds.addToSFXLibrary(JINGLE, "jingle");
    }

    /// A sound of one level, by which it can be told in the mix.
    static SoundPtr hum(int16_t level, Seconds length = Seconds(1)) {
        return std::make_shared<Sound>(
            std::vector<int16_t>(static_cast<size_t>(length.count() * Sound::SAMPLE_RATE), level));
    }

    /// Plays on as a device would, and gives the summed levels of all samples.
    double listenFor(Seconds time) {
        double total = 0;
        // Time is rounded up to whole frames, and a time of zero runs no frame and gives 0.
        for (Seconds played{}; played < time; played += Clock::FRAME_LENGTH) {
            runFrames(1);
            std::array<int16_t, Sound::SAMPLE_RATE / Clock::FRAME_RATE> samples;
            Mixer::getInstance().mix(samples);
            // Absolute levels are summed, or the two halves of a wave would cancel out.
            for (const int16_t sample : samples) total += std::abs(sample);
        }
        return total;
    }

    /// A sound that is stopped takes a few milliseconds to fade out.
    void letItFade() { listenFor(Clock::FRAME_LENGTH); }

    /// What one whole play of the jingle adds up to.
    static double onePlay() {
        double total = 0;
        const SoundPtr sound = Sound::named(JINGLE);
        for (const int16_t sample : sound->samples()) total += std::abs(sample);
        return total;
    }

    static constexpr std::string_view JINGLE = "assets.soundeffectspopups.SFX_PopupSuccess";
    SoundManager& sounds = SoundManager::getInstance();
};

TEST_F(Sounds, OptionsDecideHowOftenAndHowLoudAnEffectPlays) {
    // The constructor has already taken this key. The sums below are measured against JINGLE, so
    // the second asset must not replace the first.
    sounds.addToSFXLibrary("assets.soundeffectsbuttons.SFX_ButtonClick", "jingle");
    // Zero loops still means one play, and three at half volume add up to 1.5. Six seconds into a
    // fade-in of sixty, the volume has reached 0.1 to the fifth power, which is next to nothing.
    const std::pair<SoundEffectOptions, double> cases[] = {
        {{}, 1}, {{.numLoops = 0}, 1}, {{.numLoops = 3, .volume = 0.5}, 1.5}, {{.fadeInDur = Seconds(60)}, 0}};
    for (const auto& [options, plays] : cases) {
        sounds.playSFX("jingle", {}, options);
        EXPECT_NEAR(listenFor(Seconds(6)) / onePlay(), plays, 0.02);
    }

    // Equal bounds make the delay exact, and it comes before the first play too. The endless loop
    // has to be stopped afterwards, or it would be heard in the later sums.
    sounds.playSFX("jingle", "loop",
                   {.numLoops = SoundEffectOptions::INFINITE_LOOPS, .minDelay = Seconds(2), .maxDelay = Seconds(2)});
    EXPECT_EQ(listenFor(Seconds(1.9)), 0);
    EXPECT_GT(listenFor(Seconds(20)) / onePlay(), 5);
    sounds.stopAndClearSFX("loop");

    // The fade-in starts slowly: a fifth power of the time.
    const auto fading = make<SoundEffectPlayer>();
    fading->setupSoundEffectPlayer(hum(100), {.fadeInDur = Seconds(1)});
    // The integral of t^5 from 0 to 1 is 1/6, so a level of 100 averages 16.7 over its one second.
    EXPECT_NEAR(listenFor(Seconds(1.2)) / Sound::SAMPLE_RATE, 100.0 / 6, 1);

    sounds.playSFX("unknown");
    EXPECT_EQ(listenFor(Seconds(4)), 0);
    EXPECT_THAT(console, HasSubstr("the key isn't in _sfxLibrary - unknown"));
}

TEST_F(Sounds, AViewHearsOfTheEndOfItsPlaylistUntilItQueuesAnother) {
    const auto view = make<QLView>();
    view->setFlashVarsVO(FlashVarsVO::getInstance());
    int ends = 0;
    view->addToVocalPlaylist(hum(100));
    view->setVocalPlaylistCompleteFunc([&] { ++ends; });
    QLView::startPlayingVocalPlaylist();
    EXPECT_GT(listenFor(Seconds(3)), 0);
    EXPECT_EQ(ends, 1);

    // The callback is not set again here, and the count stays at 1: whoever wants to hear of the
    // next end must set it again after queueing.
    view->addToVocalPlaylist(hum(100));
    QLView::startPlayingVocalPlaylist();
    EXPECT_GT(listenFor(Seconds(3)), 0);
    EXPECT_EQ(ends, 1);

    view->addToVocalPlaylist(hum(100));
    QLView::startPlayingVocalPlaylist();
    sounds.playSFX("jingle");
    // No frame has run since the start, so there is no fade-out and the sum is exactly 0 without
    // letItFade().
    QLView::stopPlayingVocalPlaylist();
    QLView::clearAllSoundEffectPlayers();
    EXPECT_EQ(listenFor(Seconds(3)), 0);
}

TEST_F(Sounds, AnEffectSuspendedTwiceGoesOnOnceFromWhereItWas) {
    for (const Seconds head : {Seconds(0), Seconds(0.2)}) {
        sounds.playSFX("jingle");
        // What was heard before the suspension is added to what follows it. A restart would give
        // more than one play in total, and so would a second reactivation that started the effect
        // again.
        const double before = listenFor(head);
        sounds.deactivate();
        sounds.deactivate();
        letItFade();
        EXPECT_EQ(listenFor(Seconds(3)), 0);
        sounds.reactivate();
        sounds.reactivate();
        EXPECT_NEAR((before + listenFor(Seconds(3))) / onePlay(), 1, 0.05);
    }
}

TEST_F(Sounds, PausingOutlastsReactivationAndMutingRestarts) {
    sounds.playSFX("jingle");
    sounds.pause();
    sounds.reactivate();
    EXPECT_EQ(listenFor(Seconds(2)), 0);
    sounds.resume();
    EXPECT_GT(listenFor(Seconds(0.2)), 0);

    sounds.toggleSoundEffects();
    sounds.playSFX("jingle");
    letItFade();
    EXPECT_EQ(listenFor(Seconds(2)), 0);
    sounds.toggleSoundEffects();
    // The jingle that was muted midway and the one requested while muted give one whole play
    // between them, not two.
    EXPECT_NEAR(listenFor(Seconds(3)) / onePlay(), 1, 0.02);
}

TEST_F(Sounds, OneEffectIsPausedAndResumedByItsUid) {
    sounds.playSFX("jingle", "held");
    sounds.playSFX("jingle");
    sounds.pauseSFX("held");
    // An effect paused by its uid stays paused here, so the one play heard is that of the unnamed
    // jingle.
    sounds.reactivate();
    EXPECT_NEAR(listenFor(Seconds(3)) / onePlay(), 1, 0.02);
    sounds.resumeSFX("held");
    EXPECT_NEAR(listenFor(Seconds(3)) / onePlay(), 1, 0.02);

    sounds.resumeSFX("held");
    EXPECT_THAT(console, HasSubstr("Tried to resume sfx with invalid uid. - held")) << "It was released at its end";
}

TEST_F(Sounds, ThePlaylistPlaysInTurnAndReportsItsEndEvenWhenItFails) {
    int ends = 0;
    sounds.addEventListener(SoundManager::VOCAL_PLAYLIST_COMPLETE, this, [&] { ++ends; });
    sounds.addMultipleToVocalPlaylist({hum(1), hum(100)});
    sounds.startPlayingVocalPlaylist();
    EXPECT_NEAR(listenFor(Seconds(0.9)) / Sound::SAMPLE_RATE, 0.9, 0.05);
    sounds.deactivate();
    EXPECT_EQ(listenFor(Seconds(3)), 0);
    sounds.reactivate();
    EXPECT_NEAR(listenFor(Seconds(3)) / Sound::SAMPLE_RATE, 100, 2);
    EXPECT_EQ(ends, 1);

    // The finished playlist is used up. Starting without one reports an error but still sends the
    // completion event, so a listener is not left waiting.
    sounds.startPlayingVocalPlaylist();
    EXPECT_THAT(takeErrors(), ElementsAre("Tried to play a sound but _playlistAr is NULL"));
    EXPECT_EQ(ends, 2);

    sounds.addMultipleToVocalPlaylist({hum(1), hum(2)});
    sounds.startPlayingVocalPlaylist();
    // Queueing during play drops the running playlist, and the new one stays silent until it is
    // started.
    sounds.addToVocalPlaylist(hum(3));
    EXPECT_EQ(sounds.vocalPlaylistLength(), 1u);
    EXPECT_EQ(listenFor(Seconds(1)), 0);
}

TEST_F(Sounds, ThePlaylistMovesOnAtTheFirstLookThatFindsLessThanATenthOfASecondLeft) {
    // The first entry is looked at every half second, or after its own length when that is shorter.
    const std::pair<Seconds, double> cases[] = {{Seconds(0.55), 0.5 + 50}, {Seconds(0.05), 0.05 + 95}};
    for (const auto& [length, heard] : cases) {
        sounds.addMultipleToVocalPlaylist({hum(1, length), hum(100)});
        sounds.startPlayingVocalPlaylist();
        EXPECT_NEAR(listenFor(Seconds(1)) / Sound::SAMPLE_RATE, heard, 3) << length.count();
        sounds.stopPlayingVocalPlaylist();
    }
}

} // namespace
} // namespace zd
