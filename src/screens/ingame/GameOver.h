#pragma once

#include "screens/TobrikScreen.h"

namespace tobrik {

/// The end of a run: it reports the crash, shows the rank, and offers a paid continue, a new run and the way home.
class GameOver final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;
    void showPrice(double emeralds);
    void reportCrash();
    void onCrashReply(Request& request);
    void showServersPrice(Request& crashReply);
    void onPriceAsked(Request& crashReply);
    void askPrice(const RequestCallback& onReply);

    void requestContinue();
    void onContinueReply(Request& request);
    void playAgain();
    void goHome();

    Weak<XText> mMessage;
    bool mIsPriceConfirmed = false; // by the server, which may have taken a continue whose reply was lost
    int mLastContinueID = 0;        // the request's; a price asked for before it may no longer hold
};

} // namespace tobrik
