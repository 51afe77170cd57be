#pragma once

#include "platform/Audio.h"
#include "platform/openal/VoiceFeeder.h"

#include <span>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace tobrik::platform {

struct Mp3File;

/// Sound through OpenAL. The device is opened for the first sound; if there is none, the game plays on in silence.
class OpenAlAudio final : public Audio, public RefCounted {
public:
    enum class Output {
        SPEAKERS,
        LOOPBACK, ///< nothing is heard, and time passes only in `render`
    };

    static constexpr int LOOPBACK_RATE = 44100; // frames a second

    OpenAlAudio(std::string dataFolder, Output output);
    ~OpenAlAudio() override;

    Ref<Sound> createEmbeddedSound(const std::string& path) override;
    Ref<Sound> createStream(const std::string& path) override;

    /// Starts what has been played since the last call, by now at the volume that it was given, and reports the ends.
    void poll();

    bool isPlaying() const { return !mChannels.empty(); }

    /// Fills `samples` with the next stretch of the loopback's mix, left and right in turn.
    void render(std::span<float> samples);

private:
    class Channel;
    class Mp3Sound;

    void openDevice();
    Ref<SoundChannel> play(const Mp3File& file, double position, int repetitions);

    const std::string mDataFolder;
    const Output mOutput;
    bool mTriedDevice = false;
    ALCdevice_struct* mDevice = nullptr;
    ALCcontext_struct* mContext = nullptr;
    WalkList<Ref<Channel>> mChannels;
    VoiceFeeder mFeeder;
};

} // namespace tobrik::platform
