#pragma once

#include "system/basic/BaseObject.h"

#include <initializer_list>

namespace tobrik {

namespace platform {
class SocialSdk;
}

/// One errand to the social network's SDK. The first notice that it waits for ends it, as does an error: it disposes
/// itself and then calls back, once.
class MobileFBOperation : public BaseObject {
public:
    explicit MobileFBOperation(const Callback<>& callback) : mCallback(callback) {}

    void start();

protected:
    virtual void ask(platform::SocialSdk& sdk) = 0;

    void endOn(platform::SocialSdk& sdk, std::initializer_list<EventType> notices);
    void end();

private:
    Callback<> mCallback;
};

/// Closes the open session, if there is one.
class MobileFBLogout final : public MobileFBOperation {
public:
    using MobileFBOperation::MobileFBOperation;

private:
    void ask(platform::SocialSdk& sdk) override;
};

/// Opens a session and hands its token, user id and name to `TinyFB`.
class MobileFBLogin final : public MobileFBOperation {
public:
    using MobileFBOperation::MobileFBOperation;

private:
    void ask(platform::SocialSdk& sdk) override;
    void onSessionOpened(platform::Event& event);
};

} // namespace tobrik
