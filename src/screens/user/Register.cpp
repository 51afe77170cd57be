/*
 * Runs the registration form. findProblem judges the input, check shows the verdict in the
 * button's look, and submit either names the problem in a pop-up or sends the request. Changes to
 * the fields and clicks on the terms box run check again, so the look follows the input.
 */
#include "screens/user/Register.h"

#include "game/profile/ProfileManager.h"
#include "platform/Crypto.h"
#include "screens/Root.h"
#include "screens/user/EmailAddress.h"
#include "screens/user/FormField.h"
#include "screens/utils/Elements.h"
#include "screens/utils/PopUp.h"
#include "system/config/Settings.h"
#include "system/dwh/TrackingManager.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XTextInput.h"
#include "system/utils/Text.h"

namespace tobrik {
namespace {

// Both limits are allowed: names of 3 and of 20 characters pass, those of 2 and 21 do not.
constexpr std::size_t MIN_NAME_LENGTH = 3; // characters
constexpr std::size_t MAX_NAME_LENGTH = 20;
constexpr double INCOMPLETE_ALPHA = 0.5;

} // namespace

void Register::onCreated() {
    mDefaultInTransitionClass = nullptr;
    load("Register.xml");
}

void Register::onLoadComplete() {
    setMenuButton(Root::MENU_BUTTON_BACK);
    TrackingManager::getInstance().trackPageView("Register");
    mBtRegister = &requireElement<XButton>(*this, "uiBtRegister");
    mImgAGBCheck = &requireElement(*this, "uiImgAGBCheck");
    // Without an address there are no terms to read, and so none to accept.
    mHasTerms = !Settings::get().termsUrl.empty();
    if (!mHasTerms) {
        requireElement(*this, "uiAGB").setVisible(false);
        requireElement(*this, "uiBtAGB").setVisible(false);
        requireElement(*this, "uiDialog").setState("withoutTerms");
    }
    mTextName = &FormField::attach(*this, "uiName");
    mTextEmail = &FormField::attach(*this, "uiEmail");
    mTextPassword = &FormField::attach(*this, "uiPassword");

    // The order here is also the order in which Tab visits the fields.
    const std::vector fields{mTextName, mTextEmail, mTextPassword};
    setTabItems(fields);
    for (const auto& field : fields) {
        registerXEventListener(*field, XTextInput::CHANGE_EVENT, {this, &Register::check});
    }
    addWobble(*mBtRegister, GENTLE_WOBBLE);
    // Must come after the members above are set, because findProblem reads them. It gives the
    // button the right look before the first input.
    check();
    TobrikScreen::onLoadComplete();
}

void Register::onButtonClick(XButton& button) {
    if (button.name() == "uiBtRegister") {
        submit();
    } else if (button.name() == "uiAGB") {
        // The tick's visibility is itself the record of the player's consent; there is no separate
        // flag.
        mImgAGBCheck->setVisible(!mImgAGBCheck->visible());
        check();
    } else if (button.name() == "uiBtAGB") {
        openLink("IDS_AGB_URL", Settings::get().termsUrl);
    }
    TobrikScreen::onButtonClick(button);
}

std::string_view Register::findProblem() const {
    // Counts decoded characters and not bytes: "Jürgen" has 6, though it takes 7 bytes in UTF-8.
    const std::size_t nameLength = text::decode(mTextName->text()).size();
    if (nameLength < MIN_NAME_LENGTH || nameLength > MAX_NAME_LENGTH) {
        return "IDS_REGISTER_INVALID_NAME";
    }
    if (!isEmailAddress(mTextEmail->text())) {
        return "IDS_REGISTER_INVALID_MAIL";
    }
    if (mTextPassword->text().empty()) {
        return "IDS_REGISTER_INVALID_PASSWORD";
    }
    // Without terms their box is hidden and the player could not tick it, so the tick is not asked
    // for.
    if (mHasTerms && !mImgAGBCheck->visible()) {
        return "IDS_REGISTER_NOT_ACCEPTED_AGB";
    }
    return {};
}

// An incomplete form dims the button to half but does not disable it here, so a click still
// reaches submit, which says what is wrong.
void Register::check() {
    mBtRegister->setAlpha(findProblem().empty() ? 1 : INCOMPLETE_ALPHA);
}

void Register::submit() {
    if (const std::string_view problem = findProblem(); !problem.empty()) {
        addChild(PopUp::createOkPopUp("IDS_REGISTER_PROBLEM", problem));
        return;
    }
    if (const RequestCallback reply = replyOnce({this, &Register::onRegistered})) {
        // Login sends the same digest of the password, so a change here must be made there too.
        ProfileManager::getInstance().registerUser(mTextName->text(), mTextEmail->text(),
                                                   platform::md5(mTextPassword->text()), reply);
    }
}

void Register::onRegistered(Request& request) {
    if (request.succeeded()) {
        close();
    } else {
        defaultErrorCodeHandling(request);
    }
}

} // namespace tobrik
