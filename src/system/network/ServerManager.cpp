/*
 * Queues calls to the game server and keeps a limited number running. A call enters both the map
 * of live requests and the waiting queue; startWaitingRequests loads it when a place is free, and
 * releaseRequest frees that place and starts the next.
 */
#include "system/network/ServerManager.h"

#include "system/network/Request.h"

#include <stdexcept>

namespace tobrik {

ServerManager::ServerManager() {
    if (Singleton<ServerManager>::find()) {
        throw std::logic_error("Singleton instance warning!");
    }
}

void ServerManager::setGameServerURL(std::string_view url) {
    if (url != mGameServerUrl) {
        mRecognisesRepeats = false; // another server may not
    }
    mGameServerUrl = url;
}

void ServerManager::setup(std::string_view url, std::string_view version) {
    setGameServerURL(url);
    setVersion(version);
}

void ServerManager::setToken(std::string_view token) {
    mToken = token;
    // Clearing the token sends no event.
    if (isConnected()) {
        dispatchSimpleXEvent(CONNECTION_EVENT);
    }
}

Ref<Request> ServerManager::call(std::string_view functionName, const Json& params, const RequestCallback& responseCB,
                                 std::any additionalData) {
    auto request = make<Request>(++mNextRequestID, functionName, params, responseCB, std::move(additionalData));
    mRequests.emplace(request->getID(), request);
    mWaitRequests.push_back(request);
    startWaitingRequests();
    return request;
}

void ServerManager::releaseRequest(Request& request) {
    // Keeps the request alive once the map and the queue have dropped it.
    const Ref hold(&request);
    // Disposing a request leads back here through Request::onDispose; the missing ID ends that
    // second pass, so its place is freed only once.
    if (mRequests.erase(request.getID()) == 0) {
        return;
    }
    // A request that was not waiting was running, and so held a place.
    if (std::erase(mWaitRequests, hold) == 0) {
        --mNumCurrentCalls;
    }
    request.dispose();
    startWaitingRequests();
}

void ServerManager::startWaitingRequests() {
    while (isValid() && mNumCurrentCalls < MAX_SIMULTANEOUS_REQUESTS && !mWaitRequests.empty()) {
        const Ref<Request> request = mWaitRequests.front();
        mWaitRequests.pop_front();
        // Counted before load(), so that a release from within it would find the request running.
        ++mNumCurrentCalls;
        request->load();
    }
}

void ServerManager::onDispose() {
    // Emptied first, so that a request released during the teardown starts no other.
    mWaitRequests.clear();
    killArray(mRequests);
    XEventDispatcher::onDispose();
}

} // namespace tobrik
