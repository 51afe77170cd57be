/*
 * Shows one page of a score list from the server and moves through it by buttons. Each move goes
 * through `showPage`, which limits the position, sets the headings and sends the request;
 * `onScores` then fills the rows. The two share `mPos` and `mNumEntries`, so the limit for a move
 * comes from the last good reply. The buttons are disabled from request to reply, so that a
 * further press does not change `mPos` while an answer for the old one is on its way.
 */
#include "screens/Highscore.h"

#include "game/profile/ProfileManager.h"
#include "screens/utils/Elements.h"
#include "screens/utils/FitText.h"
#include "system/dwh/TrackingManager.h"
#include "system/locale/Locale.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tobrik {
namespace {

constexpr const char* DEFAULT_AVATAR = "Tobrik_fake_facebook";
constexpr std::uint32_t OWN_ROW_TINT = 0x707070;

/// Beyond any real list, and low enough that paging cannot overflow.
constexpr int MAX_PLACE = 1'000'000'000;

// Text sizes and the room that the layout has for them, in UI units.
constexpr double RANK_SIZE = 76;
constexpr double RANK_WIDTH = 170;
constexpr double ROW_TEXT_SIZE = 68;
constexpr double NAME_WIDTH = 600;
constexpr double SCORE_WIDTH = 340;
constexpr double CAPTION_SIZE = 54;
constexpr double CAPTION_WIDTH = 350;

// A server value of -3 becomes 0, so counts and ranks are never negative.
int placeAt(const Json& reply, std::string_view key) {
    return std::clamp(json::integerAt(reply, key), 0, MAX_PLACE);
}

} // namespace

void Highscore::onCreated() {
    block();
    load("Highscore.xml");
}

void Highscore::onLoadComplete() {
    const ProfileManager& profile = ProfileManager::getInstance();
    fitText(requireElement<XText>(*this, "uiUserName"), Locale::translate(profile.getUserName()), CAPTION_SIZE,
            CAPTION_WIDTH);
    if (const std::string id = profile.getFacebookID(); !id.empty()) {
        requireElement<XImage>(*this, "uiMyImage").setFacebookAvatar(id);
    }
    TrackingManager::getInstance().trackPageView("Highscore");
    // Only possible once the layout is loaded, as `showPage` looks up its elements. The friends'
    // list comes first only for a registered player with a Facebook token.
    showPage(profile.isRegistered() && !profile.getFacebookToken().empty(), 0);
    TobrikScreen::onLoadComplete();
}

void Highscore::onButtonClick(XButton& button) {
    const std::string& name = button.name();
    if (name == "uiBtUp") {
        showPage(mFriends, mPos - PAGE_SIZE);
    } else if (name == "uiBtDown") {
        showPage(mFriends, mPos + PAGE_SIZE);
    } else if (name == "uiBtFirstPos") {
        showPage(mFriends, 0);
    } else if (name == "uiBtMyPos") {
        // Puts the player's row in the middle: rank 10 asks for position 8, whose page holds
        // places 8 to 12. Rank 1 asks for -1, which `showPage` raises to 0.
        showPage(mFriends, mMyRank - PAGE_SIZE / 2);
    } else if (name == "uiBtFriends") {
        // `mNumEntries` still counts the other list here, and 0 is a valid start whatever the new
        // list's length.
        showPage(!mFriends, 0);
    }
    TobrikScreen::onButtonClick(button);
}

void Highscore::showPage(bool friends, int position) {
    mFriends = friends;
    // With 23 entries the last page starts at 18, so a request for 20 becomes 18. With 3 entries
    // the upper limit is -2, and the outer max has to come last to bring that back to 0.
    mPos = std::max(std::min(position, mNumEntries - PAGE_SIZE), 0);

    requireElement<XImage>(*this, "uiImgArea").setImage(friends ? "FB-fLogo-Blue" : "earth_green");
    requireElement<XText>(*this, "uiSubTitle").setText(friends ? "IDS_HIGHSCORE_FRIENDS" : "IDS_HIGHSCORE_GLOBAL");
    requireElement<XButton>(*this, "uiBtFriends").setImage(friends ? "fb_earth_icon" : "earth_fb_icon");

    enableButtons(false);
    call("scores/list", {{"from", mPos}, {"to", mPos + PAGE_SIZE}, {"level", mLevel}, {"friends", friends}},
         {this, &Highscore::onScores});
}

void Highscore::onScores(Request& request) {
    // A failure leaves the counts of the last good reply, so the buttons keep their limits and a
    // press on one asks the server again.
    if (request.succeeded()) {
        const Json& reply = request.getData();
        mNumEntries = placeAt(reply, "all");
        mMyRank = placeAt(reply, "pos");
        for (int index = 0; index < PAGE_SIZE; ++index) {
            // All rows are visited, even for a short page, so that those filled by an earlier page
            // get hidden.
            showRow(index, json::element(json::member(reply, "scores"), index));
        }
        // Passing false matters as well: it takes away the notice of an earlier failure.
        showNotice("IDS_NO_DATA_AVAILABLE", mNumEntries == 0);
    } else {
        showNotice("IDS_NO_CONNECTION", true);
    }

    enableButtons(true);
    requireElement(*this, "uiBtUp").setVisible(mPos > 0);
    requireElement(*this, "uiSubTitle").setVisible(mPos == 0);
    // With 23 entries this hides the button at position 18, where the last row is already in view.
    requireElement(*this, "uiBtDown").setVisible(mPos < mNumEntries - PAGE_SIZE);
}

void Highscore::showRow(int index, const Json& entry) {
    // The layout numbers its rows from 1, so index 0 is "uiC1".
    XDisplayObject& row = requireElement(*this, fmt::format("uiC{}", index + 1));
    row.setVisible(entry.is_object());
    if (!row.visible()) {
        return;
    }

    // Places count from 0 but are shown from 1: position 8 and index 2 give rank 11.
    fitText(requireElement<XText>(row, "uiRank"), Locale::translate("IDS_RANK", {mPos + index + 1}), RANK_SIZE,
            RANK_WIDTH);
    fitText(requireElement<XText>(row, "uiName"), json::textAt(entry, "name"), ROW_TEXT_SIZE, NAME_WIDTH);
    fitText(requireElement<XText>(row, "uiScore"), Locale::number(json::numberAt(entry, "score")), ROW_TEXT_SIZE,
            SCORE_WIDTH);

    XImage& avatar = requireElement<XImage>(row, "uiImage");
    if (const std::string id = json::textAt(entry, "fbId"); !id.empty()) {
        avatar.setFacebookAvatar(id, DEFAULT_AVATAR);
    } else {
        // Rows are reused from page to page, so without this the avatar of the previous entry
        // would stay.
        avatar.setImage(DEFAULT_AVATAR);
    }

    const std::string userID = json::textAt(entry, "userId");
    // Without the check for an empty text, an entry that lacks an ID would match a player who has
    // none.
    const bool isOwn = !userID.empty() && userID == ProfileManager::getInstance().getID();
    // The 0 is needed to clear the tint when the player's row moves or leaves the page.
    requireElement(row, "uiBG").setColorOffset(isOwn ? OWN_ROW_TINT : 0);
}

void Highscore::showNotice(std::string_view textID, bool visible) {
    XText& notice = requireElement<XText>(*this, "uiNoScore");
    notice.setText(textID);
    notice.setVisible(visible);
    requireElement(*this, "uiNotice").setVisible(visible);
}

void Highscore::enableButtons(bool enabled) {
    for (const char* name : {"uiBtUp", "uiBtDown", "uiBtFirstPos", "uiBtMyPos", "uiBtFriends"}) {
        requireElement(*this, name).setEnabled(enabled);
    }
}

} // namespace tobrik
