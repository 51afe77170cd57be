#include "enums/Errors.h"
#include "enums/Resources.h"
#include "journeys/LossyPeer.h"
#include "screens/ScreenFixture.h"
#include "screens/ingame/GameOver.h"
#include "screens/user/BuyItem.h"
#include "screens/utils/PopUp.h"
#include "support/Listener.h"
#include "system/config/Settings.h"
#include "system/network/Request.h"
#include "system/network/ServerManager.h"
#include "system/utils/Json.h"

#include <nlohmann/json.hpp>

namespace tobrik::test {
namespace {

using Loss = LossyPeer::Loss;

// Long enough for a call on this machine, short enough to wait out.
constexpr double REQUEST_TIMEOUT = 1; // seconds

/// The game on its own server and user folder, with a peer in between that loses what it is told to.
class LostReplyTest : public ScreenFixture {
protected:
    ~LostReplyTest() override {
        quit(); // while its folder is still there
    }

    void startGame() {
        launch({.userFolder = mUserFolder.path()});
        mPeer.emplace(ServerManager::getInstance().getGameServerURL());
        ServerManager::getInstance().setGameServerURL(mPeer->address());
        // Which the game learns again from a reply through the peer, as it would at the start from its server's.
        profile().updateResources();
        settle();
        ASSERT_TRUE(ServerManager::getInstance().recognisesRepeats());
    }

    void restartGame() {
        quit();
        mPeer.reset();
        launch({.userFolder = mUserFolder.path()});
    }

    void loseNextReply(const std::string& function, Loss loss) {
        Settings::get().requestTimeout = REQUEST_TIMEOUT;
        mPeer->lose(function, loss);
    }

    static int emeralds() { return toInt(profile().getResource(Resources::MTX)); }
    static int tomatoes() { return toInt(profile().getResource(Resources::TOMATO)); }

    TemporaryFolder mUserFolder;
    std::optional<LossyPeer> mPeer;
};

class LostReplyOfTest : public LostReplyTest, public testing::WithParamInterface<Loss> {};

// The server recognises the try that follows as a repeat, and answers it as it did the first.
TEST_P(LostReplyOfTest, AContinueCostsItsPriceOnceAndResurrects) {
    startGame();
    startRun();
    crash(10);
    const int price = std::stoi(textOf("uiMTXAmount"));
    const int before = emeralds();
    ASSERT_GE(before, 2 * price) << "enough to pay twice";

    loseNextReply("games/continue", GetParam());
    tap("uiMTXResurrect");
    EXPECT_FALSE(topIs<PopUp>());
    EXPECT_FALSE(topIs<GameOver>());
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
    EXPECT_EQ(emeralds(), before - price);
    EXPECT_EQ(mPeer->callsTo("games/continue"), 2);
}

// A server that knows no keys may have done the continue whose reply was lost, and then the next costs more.
TEST_P(LostReplyOfTest, AfterAContinueWithoutAnswerTheNextCostsWhatIsShown) {
    startGame();
    mPeer->passIdempotencyKeys(false);
    profile().add(ResourceBundle(Json{{Resources::MTX, 10}}));
    startRun();
    crash(10);
    tap("uiMTXResurrect"); // the first two continues of a run cost the same
    crash(20);
    const std::string firstPrice = textOf("uiMTXAmount");
    loseNextReply("games/continue", GetParam());
    tap("uiMTXResurrect");
    ASSERT_TRUE(topIs<PopUp>());
    tap("uiBt1");
    ASSERT_TRUE(topIs<GameOver>());
    EXPECT_NE(textOf("uiMTXAmount"), firstPrice) << "the server has taken the first";
    const int price = std::stoi(textOf("uiMTXAmount"));
    const int before = emeralds();
    ASSERT_GE(before, price);

    tap("uiMTXResurrect");
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
    EXPECT_EQ(emeralds(), before - price);
}

TEST_P(LostReplyOfTest, APurchaseSucceedsOnce) {
    startGame();
    const Json pack = profile().getItemData("tomatoSmall");
    const int price = json::integerAt(pack["costs"], Resources::MTX);
    const int contents = json::integerAt(pack["bonus"], Resources::TOMATO);
    const int beforeEmeralds = emeralds();
    const int beforeTomatoes = tomatoes();
    ASSERT_GE(beforeEmeralds, 2 * price) << "enough to pay twice";
    tap("uiBtShop");
    tap("uiItem0");
    ASSERT_TRUE(topIs<BuyItem>());

    loseNextReply("shop/buy", GetParam());
    tap("uiBtBuy");
    EXPECT_FALSE(topIs<PopUp>());
    EXPECT_EQ(emeralds(), beforeEmeralds - price);
    EXPECT_EQ(tomatoes(), beforeTomatoes + contents);
    EXPECT_EQ(mPeer->callsTo("shop/buy"), 2);
}

TEST_P(LostReplyOfTest, ARegistrationSucceedsInTheSameSession) {
    startGame();
    const std::string guest = profile().getID();
    loseNextReply("user/register", GetParam());
    int code = -1;
    Listener<Request&> registered([&code](Request& request) { code = request.getErrorCode(); });
    profile().registerUser("Ada", "ada@cave.org", std::string(32, 'a'), registered);
    settle();
    EXPECT_EQ(code, Errors::DEFAULT);
    EXPECT_TRUE(profile().isRegistered());
    EXPECT_EQ(profile().getUserName(), "Ada");
    EXPECT_EQ(mPeer->callsTo("user/register"), 2);

    restartGame();
    EXPECT_TRUE(profile().isLoggedIn());
    EXPECT_TRUE(profile().isRegistered());
    EXPECT_EQ(profile().getID(), guest);
    EXPECT_EQ(profile().getUserName(), "Ada");
}

std::string lossName(const testing::TestParamInfo<Loss>& info) {
    constexpr const char* NAMES[] = {"Late", "Cut", "CutUnannounced", "ServerError"};
    return NAMES[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, LostReplyOfTest,
                         testing::Values(Loss::LATE, Loss::CUT, Loss::CUT_UNANNOUNCED, Loss::SERVER_ERROR), lossName);

// Two dashes reach the server while the first reply to a read is on its way, and the read's second try comes after
// them.
TEST_F(LostReplyTest, AReadSentAgainShowsWhatTheAccountHoldsNow) {
    startGame();
    ASSERT_GE(tomatoes(), 2);
    loseNextReply("games/player", Loss::LATE);
    profile().updateResources();
    for (int dash = 0; dash < 2; ++dash) {
        EXPECT_TRUE(profile().pay(ResourceBundle(Json{{Resources::TOMATO, 1}})));
    }
    settle();
    EXPECT_EQ(mPeer->callsTo("games/player"), 3) << "the start's, and two tries";
    const int shown = tomatoes();
    profile().updateResources();
    settle();
    EXPECT_EQ(tomatoes(), shown) << "as the server holds it";
}

TEST_F(LostReplyTest, WhatChangesNothingIsAskedAgainUntilItsFifthTry) {
    startGame();
    const int onServer = emeralds();
    profile().setResource(Resources::MTX, onServer + 1); // here only
    const int before = mPeer->callsTo("games/player");
    // Answered by the peer alone, every time but the last.
    mPeer->lose("games/player", Loss::SERVER_ERROR, Request::IO_RETRIES - 1, false);
    profile().updateResources();
    settle();
    EXPECT_EQ(mPeer->callsTo("games/player") - before, Request::IO_RETRIES);
    EXPECT_EQ(emeralds(), onServer);
}

} // namespace
} // namespace tobrik::test
