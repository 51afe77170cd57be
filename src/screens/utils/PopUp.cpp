/*
 * Shows a message and reports how it was answered. The texts are stored at construction and reach
 * the elements in onLoadComplete; a click makes the callback and closes the pop-up.
 */
#include "screens/utils/PopUp.h"

#include "screens/utils/Elements.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"

namespace tobrik {

Ref<PopUp> PopUp::createOkPopUp(std::string_view title, std::string_view message, const Callback<int>& callback,
                                std::string_view icon) {
    auto popUp = make<PopUp>(title, message, callback, icon);
    popUp->setButton1Text("IDS_OK");
    return popUp;
}

PopUp::PopUp(std::string_view title, std::string_view message, const Callback<int>& callback, std::string_view icon)
    : mCallback(callback), mIcon(icon), mTitle(title), mMessage(message) {}

void PopUp::onCreated() {
    block();
    load("PopUp.xml");
}

void PopUp::setButton1Text(std::string_view text) {
    mButton1Text = text;
    // Before the layout has loaded there is no button yet, as in createOkPopUp; the stored text is
    // then applied by onLoadComplete.
    if (mButton1) {
        mButton1->setText(text);
    }
}

void PopUp::onLoadComplete() {
    requireElement<XText>(*this, "uiTitle").setText(mTitle);
    requireElement<XText>(*this, "uiMessage").setText(mMessage);
    // Without an icon the layout's own picture is left as it is.
    if (!mIcon.empty()) {
        requireElement<XImage>(*this, "uiIcon").setImage(mIcon);
    }
    mButton1 = &requireElement<XButton>(*this, "uiBt1");
    mButton1->setText(mButton1Text);
    TobrikScreen::onLoadComplete();
}

void PopUp::onButtonClick(XButton& button) {
    // Any button other than uiBt1 counts as closing. The callback runs before the pop-up closes.
    mCallback.callOnce(mButton1 == &button ? RESULT_OK : RESULT_CLOSE);
    close();
}

} // namespace tobrik
