/*
 * Sends one HTTP request as soon as it is constructed and turns the reply into JSON for the
 * callback. A failed request and a body that does not parse both reach the callback as a null
 * value, so a receiver has one case to check.
 */
#include "system/social/facebook/FBRequest.h"

#include "platform/Http.h"
#include "platform/Platform.h"
#include "system/config/Settings.h"
#include "system/utils/Json.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

constexpr std::size_t MAX_REPLY_BYTES = 1 << 20;

} // namespace

FBRequest::FBRequest(std::string url, const std::string& accessToken, const TinyFB::ReplyCallback& callback)
    : mCallback(callback) {
    // In a header, the token stays out of the logs that addresses end up in.
    Platform::get().http().send({.url = std::move(url),
                                 .headers = {{"Authorization", "Bearer " + accessToken}},
                                 .body = std::nullopt,
                                 .maxReplyBytes = MAX_REPLY_BYTES,
                                 .timeout = Settings::get().requestTimeout},
                                {this, &FBRequest::onReply});
}

void FBRequest::onReply(platform::HttpReply& reply) {
    // The request has already been disposed of when the callback runs.
    dispose();
    mCallback.callOnce(reply.isSuccess() ? json::parse(asText(reply.body)).value_or(Json()) : Json());
}

} // namespace tobrik
