#include "game/profile/ProfileFixture.h"
#include "journeys/LossyPeer.h"
#include "platform/Crypto.h"
#include "server/GameServer.h"

namespace tobrik::test {
namespace {

/// The real server, behind a peer that can lose a reply after the server has done what was asked.
class RegistrationRetryTest : public ProfileFixture {
protected:
    void relaunch() {
        launch(mPeer.address());
        startUp();
    }

    int registerAs(const std::string& name, const std::string& email, const std::string& password) {
        return outcomeOf([&](auto& done) { profile().registerUser(name, email, platform::md5(password), done); });
    }

    server::GameServer mServer{{.database = mUserFolder.path("server.db"), .hashCost = server::HashCost::MINIMAL}};
    LossyPeer mPeer{mServer.address()};
};

// On a server that does not know idempotency keys, the first try has reached the server, which then refuses the second:
// the account is no guest any more.
TEST_F(RegistrationRetryTest, ARetryWithOtherDetailsLeavesTheAccountThatTheFirstTryRegistered) {
    mPeer.passIdempotencyKeys(false);
    relaunch();
    const std::string id = profile().getID();
    mPeer.lose("user/register", LossyPeer::Loss::CUT);
    EXPECT_EQ(registerAs("Ada", "ada@cave.org", "tomato soup"), Errors::NO_CONNECTION);
    EXPECT_EQ(registerAs("Adalind", "adalind@cave.org", "onion soup"), Errors::USER_ALREADY_EXISTS);

    relaunch();
    EXPECT_TRUE(profile().isLoggedIn());
    EXPECT_EQ(profile().getID(), id);
    EXPECT_TRUE(profile().isRegistered());
    EXPECT_EQ(profile().getLoginUserName(), "ada@cave.org");

    relaunch();
    EXPECT_EQ(profile().getID(), id);
    EXPECT_EQ(outcomeOf([](auto& done) { profile().login("Ada", platform::md5("tomato soup"), done); }), 0);
}

} // namespace
} // namespace tobrik::test
