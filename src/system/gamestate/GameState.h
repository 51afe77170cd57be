/*
 * Holds a number and sends a GameStateChangeEvent with the new and old values when setState is
 * given a different one.
 */
#pragma once

#include "system/events/XEventDispatcher.h"

namespace tobrik {

class GameStateChangeEvent final : public XEvent {
public:
    static constexpr EventType GAME_STATE_CHANGE_EVENT = "gameStateChanged";

    GameStateChangeEvent(int newState, int oldState)
        : XEvent(GAME_STATE_CHANGE_EVENT), mNewState(newState), mOldState(oldState) {}

    void setTo(int newState, int oldState) {
        mNewState = newState;
        mOldState = oldState;
    }

    int newState() const { return mNewState; }
    int oldState() const { return mOldState; }

private:
    int mNewState;
    int mOldState;
};

/// A numbered state that announces each change before it takes effect.
class GameState : public XEventDispatcher {
public:
    int state() const { return mState; }

    void setState(int state) {
        if (state != mState) {
            const Ref hold(this);
            GameStateChangeEvent event(state, mState);
            // During the dispatch state() still returns the old number: going from 0 to 2,
            // listeners read 2 from newState() and 0 from state(). Setting the present number
            // again sends nothing.
            dispatchXEvent(event);
            mState = state;
        }
    }

private:
    int mState = 0;
};

} // namespace tobrik
