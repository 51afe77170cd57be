/*
 * Plays MP3 files on one OpenAL device, or mixes them into the caller's memory if the output is
 * the loopback. Playing a sound makes a voice and a channel around it, which `mChannels` keeps.
 * The next `poll` hands the voice to the feeder, and a later one reports its end and drops the
 * channel. For speakers the feeder has its own thread; for the loopback, `render` does the feeding
 * between its steps.
 */
#include "platform/openal/OpenAlAudio.h"

#include "platform/Files.h"
#include "platform/openal/OpenAlVoice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace tobrik::platform {
namespace {

// Well within what a voice has queued.
constexpr std::size_t SAMPLES_PER_RENDER_STEP = 2048;

// clang-format off
constexpr std::array<ALCint, 9> LOOPBACK_ATTRIBUTES{
    ALC_FREQUENCY, OpenAlAudio::LOOPBACK_RATE,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
    0};
// clang-format on

} // namespace

class OpenAlAudio::Channel final : public SoundChannel {
public:
    explicit Channel(std::shared_ptr<OpenAlVoice> voice) : mVoice(std::move(voice)) {}

    double position() const override { return mVoice->position(); }
    double volume() const override { return mVolume; }

    void setVolume(double volume) override {
        mVolume = volume;
        mVoice->setVolume(volume);
    }

    // Marks the channel as over at once, so `poll` sends no SOUND_COMPLETE for a sound that was
    // stopped by hand.
    void stop() override {
        mVoice->stop();
        mIsOver = true;
    }

    bool isOver() const { return mIsOver; }

    // A live voice goes to the feeder just once, at the first poll. One that has ended by itself
    // is reported once, even if it never reached the feeder.
    void poll(VoiceFeeder& feeder) {
        if (!mVoice->hasEnded()) {
            if (!std::exchange(mHasStarted, true)) {
                feeder.add(mVoice);
            }
        } else if (!std::exchange(mIsOver, true)) {
            dispatchEvent(Event(SOUND_COMPLETE));
        }
    }

private:
    const std::shared_ptr<OpenAlVoice> mVoice;
    double mVolume = 1;
    bool mHasStarted = false;
    bool mIsOver = false;
};

class OpenAlAudio::Mp3Sound final : public Sound {
public:
    Mp3Sound(OpenAlAudio& audio, Mp3File file) : mAudio(&audio), mFile(std::move(file)) {}

    Ref<SoundChannel> play(double position, int repetitions) override {
        return mAudio ? mAudio->play(mFile, position, repetitions) : nullptr;
    }

private:
    // Weak, so a sound that outlives the audio returns null from `play`.
    const Weak<OpenAlAudio> mAudio;
    const Mp3File mFile;
};

OpenAlAudio::OpenAlAudio(std::string dataFolder, Output output) : mDataFolder(std::move(dataFolder)), mOutput(output) {}

OpenAlAudio::~OpenAlAudio() {
    // A stopped voice makes no further call, so the feeder may outlive the device.
    for (const Ref<Channel>& channel : mChannels) {
        // Sources and buffers must go while the context is still current. `poll` drops a channel
        // only after its voice has ended, so the list holds every voice that may still own some.
        channel->stop();
    }
    if (mContext) {
        // OpenAL does not destroy a context that is current.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
    }
    if (mDevice) {
        alcCloseDevice(mDevice);
    }
}

Ref<Sound> OpenAlAudio::createEmbeddedSound(const std::string& path) {
    openDevice();
    Mp3File file{mDataFolder + path, nullptr};
    // Without bytes `content` stays null, and the decoder goes by the path instead. With them, all
    // voices of this sound share one copy.
    if (FileContent content = readFile(file.path); !content.bytes.empty()) {
        file.content = std::make_shared<const Bytes>(std::move(content.bytes));
    }
    return make<Mp3Sound>(*this, std::move(file));
}

Ref<Sound> OpenAlAudio::createStream(const std::string& path) {
    openDevice();
    return make<Mp3Sound>(*this, Mp3File{mDataFolder + path, nullptr});
}

void OpenAlAudio::poll() {
    mChannels.walk([this](const Ref<Channel>& channel) { channel->poll(mFeeder); });
    // Done after the walk, because listeners run during it and may play or stop sounds.
    mChannels.removeIf([](const Ref<Channel>& channel) { return channel->isOver(); });
}

void OpenAlAudio::render(std::span<float> samples) {
    if (!mContext || mOutput != Output::LOOPBACK) {
        std::ranges::fill(samples, 0.0F);
        return;
    }
    // Voices that `poll` has just added are filled here, so they sound from the first sample of
    // the mix.
    mFeeder.feed();
    while (!samples.empty()) {
        // A span of 5000 samples is mixed as 2048, 2048 and 904. A full step is 1024 frames, while
        // a voice queues up to 8 × 4096. Samples come in pairs, so the span's length should be
        // even.
        const std::size_t step = std::min(samples.size(), SAMPLES_PER_RENDER_STEP);
        alcRenderSamplesSOFT(mDevice, samples.data(), static_cast<ALCsizei>(step / Mp3Decoder::NUM_CHANNELS));
        samples = samples.subspan(step);
        mFeeder.feed();
    }
}

void OpenAlAudio::openDevice() {
    // One attempt is all there is: after a failure the context stays null, and later sounds are
    // silent.
    if (std::exchange(mTriedDevice, true)) {
        return;
    }
    const bool loopback = mOutput == Output::LOOPBACK;
    mDevice = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    mContext = mDevice ? alcCreateContext(mDevice, loopback ? LOOPBACK_ATTRIBUTES.data() : nullptr) : nullptr;
    if (mContext) {
        alcMakeContextCurrent(mContext);
        if (!loopback) {
            // Comes after the context is made current, which holds for the whole process and so
            // for the feeder's thread too.
            mFeeder.startThread();
        }
    }
}

Ref<SoundChannel> OpenAlAudio::play(const Mp3File& file, double position, int repetitions) {
    const auto voice = std::make_shared<OpenAlVoice>(file, position, repetitions);
    if (!mContext) {
        // Without a context the voice ends before it starts, so the next `poll` still sends
        // SOUND_COMPLETE and a game that waits for it goes on.
        voice->stop();
    }
    mChannels.add(make<Channel>(voice));
    return mChannels.back();
}

} // namespace tobrik::platform
