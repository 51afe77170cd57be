#pragma once

#include "screens/TobrikScreen.h"

#include <string>
#include <string_view>

namespace tobrik {

/// A modal message with one button. Whoever makes it shows it: on top of everything with `Root::addScreen`, or as a
/// child of a screen, to close with that screen.
class PopUp final : public TobrikScreen {
public:
    static constexpr int RESULT_CLOSE = -1;
    static constexpr int RESULT_OK = 0;

    static Ref<PopUp> createOkPopUp(std::string_view title, std::string_view message,
                                    const Callback<int>& callback = nullptr, std::string_view icon = {});

    /// The title and the message are text ids or finished texts. The callback gets the result, at most once.
    PopUp(std::string_view title, std::string_view message, const Callback<int>& callback = nullptr,
          std::string_view icon = {});
    void onCreated() override;

    void setButton1Text(std::string_view text);

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;

    Callback<int> mCallback;
    const std::string mIcon;
    const std::string mTitle;
    const std::string mMessage;
    std::string mButton1Text;
    Weak<XButton> mButton1;
};

} // namespace tobrik
