/*
 * Drives the sound controller through whole host lifetimes and through the samples that a host
 * plays. One test carries settings from host to host in a shared user folder; the other measures
 * loudness while one track replaces another.
 */
#include "game/SoundController.h"

#include "platform/Files.h"
#include "support/TestHost.h"
#include "system/clock/ClockManager.h"
#include "system/sound/ChannelData.h"
#include "system/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tobrik::test {
namespace {

TEST(SoundControllerTest, EachSettingMutesItsGroupsAndSurvivesARestart) {
    const TemporaryFolder user;
    // Four hosts walk the cycle of settings: both on, effects alone, silence, both on again.
    // isMuted() is the opposite of the setting, hence EXPECT_NE.
    for (const auto& [music, effects] : {std::pair(true, true), {false, true}, {false, false}, {true, true}}) {
        const TestHost host({.userFolder = user.path()});
        SoundController::getInstance().init();
        EXPECT_NE(SoundManager::getInstance().isMuted(SoundManager::SOUND_GROUP_MUSIC), music);
        EXPECT_NE(SoundManager::getInstance().isMuted(SoundManager::SOUND_GROUP_DEFAULT), effects);
        SoundController::getInstance().toggle();
    }

    // A number that is no state must fall back to STATE_ALL.
    ASSERT_TRUE(platform::writeFile(user.path() + "/tobrikSound.json", R"({"sound": 7})"));
    const TestHost host({.userFolder = user.path()});
    SoundController::getInstance().init();
    EXPECT_EQ(SoundController::getInstance().getState(), SoundController::STATE_ALL);
}

TEST(SoundControllerTest, NewMusicFadesInWhileTheOldFadesOut) {
    TestHost host;
    ClockManager::getInstance();
    const auto peak = [&host](std::uint32_t milliseconds) { return std::ranges::max(host.listen(milliseconds)); };
    SoundController::crossFadeMusic("opener", "sound/opener.mp3");
    const float start = peak(100);
    host.runFor(2000);
    EXPECT_LT(start, peak(500) / 5);

    // A weak reference does not keep the channel alive: it still holds after 1900 ms of fading and
    // is empty by 2100 ms.
    const Weak<ChannelData> old = SoundController::sLastSoundChannel;
    SoundController::crossFadeMusic("loop", "sound/loop2.mp3");
    host.runFor(1900);
    EXPECT_TRUE(old);
    host.runFor(200);
    EXPECT_FALSE(old);
    EXPECT_GT(peak(500), 0.05);
}

} // namespace
} // namespace tobrik::test
