/*
 * Lets a load's byte counts be read without knowing its class.
 */
#pragma once

namespace tobrik {

class ILoadProgress {
public:
    virtual ~ILoadProgress() = default;

    virtual int getLoadedBytes() const = 0;
    virtual int getTotalBytes() const = 0;
};

} // namespace tobrik
