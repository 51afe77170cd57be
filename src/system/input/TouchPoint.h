#pragma once

#include "system/utils/Utils.h"

namespace tobrik {

/// A finger that is down: where it is, in whole stage pixels, and where it was one event earlier.
class TouchPoint final {
public:
    static constexpr int NO_POSITION = -1;

    TouchPoint(int x, int y, int id) : mX(x), mY(y), mOldX(x), mOldY(y), mID(id) {}

    void setPos(int x, int y) {
        mOldX = mOldX == NO_POSITION ? x : mX;
        mOldY = mOldY == NO_POSITION ? y : mY;
        mX = x;
        mY = y;
    }

    int getID() const { return mID; }
    int getX() const { return mX; }
    int getY() const { return mY; }
    int getOldX() const { return mOldX; }
    int getOldY() const { return mOldY; }
    int getDeltaX() const { return mX - mOldX; }
    int getDeltaY() const { return mY - mOldY; }
    double getDeltaLength() const { return std::hypot(getDeltaX(), getDeltaY()); }

    /// In milliseconds.
    std::uint32_t getLifeTime() const { return Utils::timer - mStartTime; }

private:
    int mX;
    int mY;
    int mOldX;
    int mOldY;
    int mID;
    std::uint32_t mStartTime = Utils::timer;
};

} // namespace tobrik
