/*
 * Holds the session's values and builds the web API addresses that use them. `getInstance` yields
 * a `TinyMobileFB`, so the virtual calls on the client land there. The request methods all pass
 * through `request`, which joins the graph address and the path and makes the `FBRequest` a child
 * of the client.
 */
#include "system/social/facebook/TinyFB.h"

#include "platform/base/Singleton.h"
#include "system/config/Settings.h"
#include "system/social/facebook/FBRequest.h"
#include "system/social/facebook/TinyMobileFB.h"
#include "system/utils/Text.h"

#include <fmt/format.h>

namespace tobrik {

TinyFB& TinyFB::getInstance() {
    return Singleton<TinyMobileFB>::get();
}

std::string TinyFB::getPictureURL(std::string_view userID) {
    const std::string& graph = Settings::get().facebookGraphUrl;
    return graph.empty()
               ? std::string()
               : fmt::format("{}/{}/picture?type=square&width=128&height=128", graph, text::percentEncode(userID));
}

void TinyFB::init(const std::string& applicationID, const Callback<>&) {
    mApplicationID = applicationID;
}

// The path is inserted as it stands, so it may carry a query, as `requestUserName` does. The token
// is the one held at the time of the call.
void TinyFB::request(std::string_view path, const ReplyCallback& callback) {
    registerChild(make<FBRequest>(fmt::format("{}/{}", Settings::get().facebookGraphUrl, path), mToken, callback));
}

void TinyFB::requestFriends(const ReplyCallback& callback) {
    request("me/friends", callback);
}

void TinyFB::requestUserName(std::string_view userID, const ReplyCallback& callback) {
    request(fmt::format("{}?fields=name", userID), callback);
}

} // namespace tobrik
