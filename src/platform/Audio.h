#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace tobrik::platform {

/// One playback of a sound. It plays on to its end whether or not anybody holds it.
class SoundChannel : public EventDispatcher {
public:
    /// Sent between frames when the playback has reached its end, but not after `stop`.
    static constexpr EventType SOUND_COMPLETE = "soundComplete";

    /// In milliseconds from the start of the file, however often it has been repeated.
    virtual double position() const = 0;

    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

    virtual void stop() = 0;
};

class Sound : public RefCounted {
public:
    /// Plays from a position in milliseconds to the end, then `repetitions` more times from the start, without a gap.
    /// A sound that cannot be heard, for want of a device or a readable file, ends at once; a platform may also
    /// refuse it with null.
    virtual Ref<SoundChannel> play(double position, int repetitions) = 0;
};

/// The sound output. Paths name MP3 files below the data folder.
class Audio {
public:
    virtual ~Audio() = default;

    /// A short effect, kept in memory.
    virtual Ref<Sound> createEmbeddedSound(const std::string& path) = 0;

    /// A long piece, read while it plays.
    virtual Ref<Sound> createStream(const std::string& path) = 0;
};

} // namespace tobrik::platform
