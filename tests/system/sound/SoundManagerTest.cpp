/*
 * Plays music and effects through the SoundManager on a simulated clock, and checks both the state
 * of the channels and the samples that the mixer puts out. Time moves only when a test asks the
 * host for it, so fades and positions can be checked against exact sums of milliseconds. Listening
 * costs time too, and those sums include it.
 */
#include "system/sound/SoundManager.h"

#include "platform/Audio.h"
#include "support/Listener.h"
#include "support/TestHost.h"
#include "system/clock/ClockManager.h"

#include <gtest/gtest.h>

namespace tobrik::test {
namespace {

constexpr std::string_view MUSIC = SoundManager::SOUND_GROUP_MUSIC;
constexpr std::string_view EFFECTS = SoundManager::SOUND_GROUP_DEFAULT;
constexpr int FADE_TIME = 2000;

class Sounds : public testing::Test {
protected:
    Sounds() { ClockManager::getInstance(); }

    Ref<ChannelData> playMusic() {
        return mManager.createStreamSound("sound/opener.mp3", "music")->play(ChannelData::ENDLESS);
    }

    static double volumeOf(const Ref<ChannelData>& channel) { return channel->getSoundChannel()->volume(); }
    static double positionOf(const Ref<ChannelData>& channel) { return channel->getSoundChannel()->position(); }

    // A call moves the clock on by 350 ms, 50 to let the ramp settle and 300 to listen, so adding
    // or removing one shifts every later fade and position in a test.
    bool isAudible() {
        mHost.runFor(50); // the mixer ramps every change
        return std::ranges::any_of(mHost.listen(300), [](float sample) { return std::abs(sample) > 0.001; });
    }

    TestHost mHost;
    SoundManager& mManager = SoundManager::getInstance();
};

TEST_F(Sounds, AnEffectPlaysOnceAndLeavesItsSound) {
    const auto sound = mManager.createEmbeddedSound("embedded/turbo.mp3", "turbo");
    EXPECT_EQ(mManager.playSound("unknown"), nullptr);
    const Weak<ChannelData> channel = mManager.playSound("turbo");
    EXPECT_TRUE(isAudible());
    // The weak reference empties once the effect has played out, which shows that neither the
    // sound nor the manager keeps a finished channel alive.
    EXPECT_TRUE(mHost.runUntil([&] { return !channel; }));
    EXPECT_EQ(sound->numChannels(), 0);

    mManager.mute(EFFECTS);
    EXPECT_EQ(volumeOf(mManager.playSound("turbo")), 0);
    EXPECT_FALSE(isAudible());
    mManager.pause();
    // A muted group still hands out a channel, at volume 0, but during a pause an effect is not
    // started at all.
    EXPECT_EQ(mManager.playSound("turbo"), nullptr);
}

TEST_F(Sounds, TheVolumeIsTheProductOfFadeChannelGroupAndMute) {
    mManager.mute(MUSIC);
    const auto music = playMusic();
    music->fadeTo(FADE_TIME, 0, 1);
    music->setVolume(0.5);
    mManager.setSoundVolume(0.25, MUSIC);
    mManager.setSoundVolume(0, EFFECTS);
    mHost.runFor(650);
    EXPECT_FALSE(isAudible());

    mManager.unmute(MUSIC);
    // The fade has run 650 + 350 = 1000 of its 2000 ms, so its factor is 0.5, times 0.5 for the
    // channel and 0.25 for the group. It kept running while the group was muted.
    EXPECT_DOUBLE_EQ(volumeOf(music), 0.5 * 0.5 * 0.25);
    mHost.runFor(1000);
    EXPECT_FALSE(music->isFading());
    EXPECT_TRUE(isAudible());
}

TEST_F(Sounds, AReplacedStreamFinishesItsFadeOut) {
    const auto old = playMusic();
    Listener<XEvent&> completions;
    old->addXEventListener(ChannelData::COMPLETE, completions);
    old->fadeTo(FADE_TIME, 1, 0);
    const auto replacement = playMusic();
    // Neither starting further music nor disposing of it may cut the old channel's fade short.
    playMusic()->dispose();
    mHost.runFor(FADE_TIME - 1);
    EXPECT_TRUE(old->isValid());
    // This is millisecond 2000 of the fade. Reaching silence completes the channel and makes it
    // invalid, although it was started as endless.
    mHost.tick(1);
    EXPECT_EQ(completions.calls(), 1);
    EXPECT_FALSE(old->isValid());

    EXPECT_TRUE(isAudible());
    Singletons::shutDown();
    EXPECT_FALSE(replacement->isValid());
    EXPECT_FALSE(isAudible());
}

TEST_F(Sounds, APauseKeepsThePositionWhileTheFadeRunsOn) {
    const auto music = playMusic();
    music->fadeTo(FADE_TIME, 0, 1);
    mHost.runFor(500);
    mManager.onDeactivate();
    EXPECT_FALSE(isAudible());
    mHost.runFor(650);
    mManager.onActivate();
    // The fade counts the pause: 500 + 350 + 650 = 1500 of 2000 ms. The position does not, so
    // after 100 ms more it is 600 rather than 1600.
    EXPECT_EQ(music->getFadeProgress(), 0.75);
    mHost.runFor(100);
    EXPECT_NEAR(positionOf(music), 600, 2);

    // A fade-in that ends during the pause must not leave the music quiet.
    mManager.onDeactivate();
    // The fade stands at 1600 of 2000 ms here and so ends 400 ms into this pause.
    mHost.runFor(1000);
    mManager.onActivate();
    EXPECT_EQ(volumeOf(music), 1);
    EXPECT_TRUE(isAudible());
}

TEST_F(Sounds, ResumingStartsEachChannelOnceAndNoDisposedOne) {
    mManager.createStreamSound("sound/AtmoLava.mp3", "atmo", EFFECTS)->play(ChannelData::ENDLESS)->dispose();
    mManager.pause();
    const auto music = playMusic();
    mManager.onDeactivate();
    mManager.onActivate();
    // Two holds are in force, the explicit pause and the deactivation, and becoming active again
    // lifts only the second.
    EXPECT_FALSE(isAudible());

    mManager.unpause();
    mHost.runFor(1000);
    // The channel already plays, so this extra call must neither restart it nor move its position.
    music->unpause();
    EXPECT_NEAR(positionOf(music), 1000, 2);
    music->dispose();
    music->fadeTo(FADE_TIME, 0, 1);
    // With the music disposed of, any sound left would come from the atmosphere channel that was
    // disposed of before the pause, or from the fade just asked of a dead channel.
    EXPECT_FALSE(isAudible());
}

} // namespace
} // namespace tobrik::test
