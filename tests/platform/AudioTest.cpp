/*
 * Encodes a synthetic tone to MP3, plays it through the audio layer and compares the mixed output
 * with the formula that made it. The fixture prepares the file, and toneAt serves both as its
 * source and as the expected signal. Two tests take their sound from a TestHost and move its time
 * on by hand. The other two build OpenAlAudio on the speaker output, and set the driver variable
 * before they do so.
 */
#include "platform/openal/OpenAlAudio.h"
#include "support/Listener.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <numbers>

namespace tobrik::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr int RATE = OpenAlAudio::LOOPBACK_RATE;
constexpr double TONE_PITCH = 440; // Hz

/// A second of a tone that is quiet in its first half and loud in its second, and joins up with itself.
class Playback : public testing::Test {
protected:
    Playback() {
        std::vector<std::int16_t> samples(RATE);
        // The peak is 0.6 of full scale, so the product stays within 16 bits.
        for (int i = 0; i < RATE; ++i) {
            samples[i] = static_cast<std::int16_t>(32767 * toneAt(i));
        }
        mData.write("tone.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
        // The raw file has no header, so the command has to tell lame the sample rate and that
        // there is one channel.
        const std::string encode = "cd '" + mData.path() + "' && lame --quiet -r -s 44.1 -m m -b 192 tone.raw tone.mp3";
        EXPECT_EQ(std::system(encode.c_str()), 0);
    }

    // The frame wraps at RATE, so frame RATE gives the same value as frame 0. Each half second
    // holds 220 whole waves, so the sine is at zero both where the loudness changes and where the
    // end meets the start.
    static double toneAt(std::size_t frame) {
        const double time = static_cast<double>(frame % RATE) / RATE;
        return (time < 0.5 ? 0.2 : 0.6) * std::sin(2 * std::numbers::pi * TONE_PITCH * time);
    }

    TemporaryFolder mData;
    Listener<Event&> mCompletions;
};

TEST_F(Playback, GoesOnFromItsPositionThenRepeatsFromTheStartWithoutAGap) {
    TestHost host({.dataFolder = mData.path()});
    for (const auto& sound : {host.audio().createStream("tone.mp3"), host.audio().createEmbeddedSound("tone.mp3")}) {
        // Both sounds share one listener, so completions are counted from here.
        const int endsBefore = mCompletions.calls();
        // From 700 ms, 300 ms are left, and two more rounds of 1000 ms follow: 2300 ms in all. The
        // end is therefore still out at 2000 + 290 ms and has come at 2000 + 290 + 40 ms.
        const Ref<SoundChannel> channel = sound->play(700, 2);
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, mCompletions);
        channel->setVolume(0.5);

        const std::vector<float> mix = host.listen(2000);
        double worst = 0;
        // The mix holds left and right samples in turn, hence half as many frames as values. The
        // first hundredth of a second is not compared.
        for (std::size_t frame = RATE / 100; frame < mix.size() / 2; ++frame) {
            const double expected = 0.5 * toneAt(frame + RATE * 7 / 10);
            worst = std::max({worst, std::abs(mix[2 * frame] - expected), std::abs(mix[2 * frame + 1] - expected)});
        }
        EXPECT_LT(worst, 0.03);
        // 700 + 2000 ms is 2700 ms, which is 700 ms into the third round.
        EXPECT_NEAR(channel->position(), 700, 1);

        host.runFor(290);
        EXPECT_EQ(mCompletions.calls(), endsBefore);
        host.runFor(40);
        EXPECT_EQ(mCompletions.calls(), endsBefore + 1);
    }
}

TEST_F(Playback, OfAnUnreadableFileIsSilentAndEnds) {
    mData.write("noise.mp3", std::string(5000, 'x'));
    mData.write("empty.mp3", "");
    TestHost host({.dataFolder = mData.path()});
    for (const char* path : {"noise.mp3", "empty.mp3", "missing.mp3"}) {
        // The listener is added after play has returned, so an end that was announced within play
        // would be missed.
        host.audio().createStream(path)->play(0, 1000)->addEventListener(SoundChannel::SOUND_COMPLETE, mCompletions);
        host.audio().createEmbeddedSound(path)->play(0, 0)->addEventListener(SoundChannel::SOUND_COMPLETE,
                                                                             mCompletions);
    }
    EXPECT_THAT(host.listen(50), testing::Each(0.0F));
    // Three paths, each as a stream and as an embedded sound, make six ends, however many repeats
    // were asked for.
    EXPECT_EQ(mCompletions.calls(), 6);
}

TEST_F(Playback, WithoutADeviceEndsAtOnce) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    OpenAlAudio audio(mData.path() + '/', OpenAlAudio::Output::SPEAKERS);
    audio.createStream("tone.mp3")->play(0, 1000)->addEventListener(SoundChannel::SOUND_COMPLETE, mCompletions);
    audio.poll();
    EXPECT_EQ(mCompletions.calls(), 1);
    EXPECT_FALSE(audio.isPlaying());
}

TEST_F(Playback, IsFedWhileTheMainThreadStandsStill) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    OpenAlAudio audio(mData.path() + '/', OpenAlAudio::Output::SPEAKERS);
    const Ref<SoundChannel> channel = audio.createStream("tone.mp3")->play(0, 0);
    // This is the last poll. From here on the main thread only sleeps, so the position can reach
    // the end only if something else refills the buffers.
    audio.poll();
    // The end lies beyond what one filling of the buffers holds.
    for (int waits = 0; waits < 1000 && channel->position() < 999; ++waits) {
        // A thousand waits of 20 ms give up after some 20 seconds instead of hanging.
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_NEAR(channel->position(), 1000, 1);
}

} // namespace
} // namespace tobrik::test
