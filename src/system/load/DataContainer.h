/*
 * Holds one asset together with its load state and the names it waits for. The loading state has
 * to be set before needs are added, because each `setState` empties that list. `setData` ends the
 * wait: it stores the data and makes the slot available.
 */
#pragma once

#include "system/events/XEventDispatcher.h"

#include <string>
#include <vector>

namespace tobrik {

/// One slot of the asset cache.
class DataContainer final : public XEventDispatcher {
public:
    enum State { DATA_STATE_UNAVAILABLE, DATA_STATE_LOADING, DATA_STATE_AVAILABLE, DATA_STATE_DISPOSED };

    explicit DataContainer(std::string_view fileName) : mFileName(fileName) {}

    const std::string& getFileName() const { return mFileName; }

    const Ref<RefCounted>& getData() const { return mData; }
    void setData(Ref<RefCounted> data) {
        mData = std::move(data);
        setState(DATA_STATE_AVAILABLE);
    }

    State getState() const { return mState; }
    void setState(State state) {
        mState = state;
        mNeeds.clear();
    }

    /// The names of the assets that the asset's load waits for, while it is loading.
    const std::vector<std::string>& getNeeds() const { return mNeeds; }
    void addNeed(std::string_view name) { mNeeds.emplace_back(name); }

private:
    void onDispose() override {
        mData = kill(mData);
        // A load in progress keeps its state through a dispose, while any other state falls back
        // to unavailable.
        if (mState != DATA_STATE_LOADING) {
            mState = DATA_STATE_UNAVAILABLE;
        }
        XEventDispatcher::onDispose();
    }

    std::string mFileName;
    Ref<RefCounted> mData;
    State mState = DATA_STATE_UNAVAILABLE;
    std::vector<std::string> mNeeds;
};

} // namespace tobrik
