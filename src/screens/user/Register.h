#pragma once

#include "screens/TobrikScreen.h"

#include <string_view>

namespace tobrik {

/// The form that turns the guest's account into one with a name, an e-mail address and a password.
class Register final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;

    /// The text id for the topmost thing that is wrong with the form; empty if it is complete.
    std::string_view findProblem() const;
    void check();
    void submit();
    void onRegistered(Request& request);

    Weak<XButton> mBtRegister;
    Weak<XDisplayObject> mImgAGBCheck; // visible while the terms are accepted
    bool mHasTerms = false;
    Weak<XTextInput> mTextName;
    Weak<XTextInput> mTextEmail;
    Weak<XTextInput> mTextPassword;
};

} // namespace tobrik
