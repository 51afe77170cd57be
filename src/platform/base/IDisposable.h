#pragma once

#include "platform/base/Ref.h"

namespace tobrik {

/// An object whose behaviour can be ended before its memory goes with its last owner.
class IDisposable : public RefCounted {
public:
    bool isValid() const { return mIsValid; }

    /// Ends the object's behaviour: from here on no `Callback` reaches it. Disposing it again does nothing.
    void dispose() {
        if (std::exchange(mIsValid, false)) {
            const Ref hold(this);
            onDispose();
        }
    }

protected:
    /// Releases what the object owns, then calls the base. It runs at most once, and the object outlives it.
    virtual void onDispose() {}

private:
    bool mIsValid = true;
};

} // namespace tobrik
