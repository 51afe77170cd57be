/*
 * Drives the TinyFB client against a scripted SDK and checks that a login calls back exactly once,
 * however it ends. The script is set first, through accept, an answering notice or a throw, then
 * login runs and the host's clock delivers the outcome. The client's token and user are read back
 * afterwards: a success replaces them, a failure leaves the token alone.
 */
#include "system/social/facebook/TinyFB.h"

#include "support/Listener.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace tobrik {
namespace {

using platform::SocialSdk;

class TinyFBTest : public testing::Test {
protected:
    /// Runs a sign-in to its end and tells how often it called back.
    int signIn() {
        // The listener is local, so the late notice has to be dispatched before this method
        // returns; a count of 1 then covers both the real outcome and the straggler.
        test::Listener<> callback;
        mClient.login(callback);
        mHost.runFor(100);
        mSdk.dispatchEvent(platform::Event(SocialSdk::DIALOG_COMPLETED)); // a straggler must not call back again
        return callback.calls();
    }

    test::TestHost mHost;
    test::ScriptedSocialSdk& mSdk = mHost.socialSdk();
    TinyFB& mClient = TinyFB::getInstance();
};

TEST_F(TinyFBTest, SignsOutBeforeItSignsInAgain) {
    mClient.addPermission("email");
    mClient.addPermission("user_friends");
    mSdk.accept("first", "17", "Ada");
    EXPECT_EQ(signIn(), 1);
    EXPECT_EQ(mSdk.numCloseCalls, 0);
    EXPECT_THAT(mSdk.requestedPermissions, testing::ElementsAre("email,user_friends"));

    mSdk.accept("second", "18", "Bo");
    EXPECT_EQ(signIn(), 1);
    // The first login found no session to close; this one must close the session of user 17
    // exactly once before user 18 takes over.
    EXPECT_EQ(mSdk.numCloseCalls, 1);
    EXPECT_EQ(mClient.getToken(), "second");
    EXPECT_EQ(mClient.getUserID(), "18");
    EXPECT_EQ(mClient.getUserName(), "Bo");
}

TEST_F(TinyFBTest, EveryFailureCallsBackOnceAndKeepsTheToken) {
    mClient.setToken("earlier");
    for (const EventType notice :
         {SocialSdk::SESSION_CLOSED, SocialSdk::SESSION_OPEN_DISABLED, SocialSdk::SESSION_OPEN_ERROR,
          SocialSdk::DIALOG_COMPLETED, SocialSdk::DIALOG_CANCELLED, SocialSdk::DIALOG_ERROR}) {
        mSdk.answer = notice;
        test::Listener<> callback;
        mClient.login(callback);
        mHost.tick();
        EXPECT_EQ(callback.calls(), 1) << notice;
    }

    mSdk.throws = true;
    test::Listener<> initialised;
    mClient.init("app", initialised);
    EXPECT_EQ(initialised.calls(), 1);
    EXPECT_EQ(signIn(), 1);
    EXPECT_EQ(mClient.getToken(), "earlier");
}

} // namespace
} // namespace tobrik
