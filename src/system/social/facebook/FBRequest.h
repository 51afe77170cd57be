#pragma once

#include "system/social/facebook/TinyFB.h"

namespace tobrik {

namespace platform {
struct HttpReply;
}

/// One question to the social network's web API. It disposes itself with the answer.
class FBRequest final : public BaseObject {
public:
    FBRequest(std::string url, const std::string& accessToken, const TinyFB::ReplyCallback& callback);

private:
    void onReply(platform::HttpReply& reply);

    TinyFB::ReplyCallback mCallback;
};

} // namespace tobrik
