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

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tobrik::test {
namespace {

using Loss = LossyPeer::Loss;

// Long enough for a call on this machine, short enough to wait out.
constexpr double REQUEST_TIMEOUT = 1; // seconds

// Long enough for five tries at a port where nothing listens.
constexpr auto REFUSALS_TIME = std::chrono::milliseconds(500);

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
    static ResourceBundle someTomatoes(int count) { return ResourceBundle(Json{{Resources::TOMATO, count}}); }

    /// What the server holds, read by the profile.
    int tomatoesOnServer() {
        profile().updateResources();
        settle();
        return tomatoes();
    }

    /// Runs until the profile has read once more.
    void read() {
        Listener<> done;
        profile().updateResources(done);
        ASSERT_TRUE(host().pumpUntil([&done] { return done.calls() > 0; }));
    }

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
    constexpr const char* NAMES[] = {"Late", "Cut", "CutUnannounced", "ServerError", "GatewayError"};
    return NAMES[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, LostReplyOfTest,
                         testing::Values(Loss::LATE, Loss::CUT, Loss::CUT_UNANNOUNCED, Loss::SERVER_ERROR,
                                         Loss::GATEWAY_ERROR),
                         lossName);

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
    EXPECT_EQ(mPeer->callsTo("games/player"), 4) << "the start's, two tries, and one once the dashes were in";
    const int shown = tomatoes();
    profile().updateResources();
    settle();
    EXPECT_EQ(tomatoes(), shown) << "as the server holds it";
}

// Some fronts copy a request's headers into their replies, and so its key, while the server behind them never sees it.
TEST_F(LostReplyTest, AKeyThatAFrontCopiesLetsNoPurchaseGoTwice) {
    startGame();
    mPeer->passIdempotencyKeys(false);
    mPeer->copyRequestHeaders(true);
    profile().updateResources();
    settle();
    const Json pack = profile().getItemData("tomatoSmall");
    const int price = json::integerAt(pack["costs"], Resources::MTX);
    const int beforeEmeralds = emeralds();
    ASSERT_GE(beforeEmeralds, 2 * price) << "enough to pay twice";
    tap("uiBtShop");
    tap("uiItem0");
    ASSERT_TRUE(topIs<BuyItem>());

    loseNextReply("shop/buy", Loss::CUT);
    tap("uiBtBuy");
    EXPECT_TRUE(topIs<PopUp>()) << "the player learns that the reply was lost";
    EXPECT_EQ(mPeer->callsTo("shop/buy"), 1);
    EXPECT_EQ(emeralds(), beforeEmeralds - price) << "as the server holds it";
}

// A continue without an answer may have been paid for, and then the next costs more. Where the question for the price
// fails too, the next tap asks again and sends nothing else.
TEST_F(LostReplyTest, AContinueWaitsForAPriceThatTheServerHasConfirmed) {
    startGame();
    mPeer->passIdempotencyKeys(false);
    give(0, 10);
    startRun();
    crash(10);
    loseNextReply("games/continue", Loss::CUT);
    mPeer->lose("games/crashed", Loss::SERVER_ERROR, 1, false);
    tap("uiMTXResurrect");
    ASSERT_TRUE(topIs<PopUp>());
    tap("uiBt1");
    ASSERT_TRUE(topIs<GameOver>());

    tap("uiMTXResurrect");
    EXPECT_EQ(mPeer->callsTo("games/continue"), 1);
    ASSERT_TRUE(topIs<GameOver>());
    const int price = std::stoi(textOf("uiMTXAmount"));
    const int left = emeralds();
    tap("uiMTXResurrect");
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
    EXPECT_EQ(emeralds(), left - price);
}

// A read sent before a log-in to another account comes back late, with what the first account holds.
TEST_F(LostReplyTest, AReplyForOneAccountChangesNothingOfAnother) {
    startGame();
    registerAs("Ada");
    give(77, 3);
    const int adasTomatoes = tomatoes();
    const int adasEmeralds = emeralds();
    profile().createUser(); // the log-out
    settle();
    ASSERT_NE(tomatoes(), adasTomatoes);

    // And a payment that the server refuses the guest once the player has logged in to Ada.
    profile().setResource(Resources::TOMATO, 1000);
    loseNextReply("games/player", Loss::LATE);
    mPeer->lose("games/delta", Loss::HELD, 1, false); // its first try times out, and the second is refused
    profile().updateResources();
    EXPECT_TRUE(profile().pay(someTomatoes(500)));
    profile().login("player@example.org", std::string(32, 'a'));
    ASSERT_TRUE(host().pumpUntil([&] { return profile().getUserName() == "Ada" && tomatoes() == adasTomatoes; }));
    std::vector<double> shown;
    Listener<XEvent&> onResource([&shown](XEvent& event) {
        if (const auto& update = *event.getData<ResourceUpdate>(); update.type == Resources::TOMATO) {
            shown.push_back(update.value.value_or(0));
        }
    });
    profile().addXEventListener(ProfileManager::RESOURCE_UPDATE_EVENT, onResource);
    settle();
    ASSERT_EQ(profile().getUserName(), "Ada");
    EXPECT_THAT(shown, testing::Each(adasTomatoes)) << "nothing of the guest's refused payment";
    EXPECT_EQ(tomatoes(), adasTomatoes);
    EXPECT_EQ(emeralds(), adasEmeralds);
    EXPECT_THAT(mUserFolder.read("server/Fenwold.json"),
                testing::HasSubstr("\"tomato\":" + std::to_string(adasTomatoes) + ","));
}

// A payment that the server refuses is taken out of the purse once, whichever reads came between.
TEST_F(LostReplyTest, ARefusedPaymentIsTakenOutOnce) {
    startGame();
    const int held = tomatoes();
    profile().setResource(Resources::TOMATO, held + 60); // as if another game of the account had spent them
    Settings::get().requestTimeout = REQUEST_TIMEOUT;
    mPeer->lose("games/delta", Loss::HELD, 1, false); // its first try times out, and the second is refused
    profile().updateResources();
    EXPECT_TRUE(profile().pay(someTomatoes(held + 1)));
    ASSERT_TRUE(host().pumpUntil([this] { return mPeer->callsTo("games/delta") == 1; }));
    read();
    read();
    settle();
    ASSERT_EQ(mPeer->callsTo("games/delta"), 2);
    EXPECT_EQ(tomatoes(), held);
    EXPECT_EQ(tomatoesOnServer(), held);
}

// A dash whose first try never reached the server, and whose second comes after a read.
TEST_F(LostReplyTest, ADashThatArrivesLateIsInThePurse) {
    startGame();
    const int before = tomatoes();
    mPeer->lose("games/delta", Loss::HELD, 1, false);
    EXPECT_TRUE(profile().pay(someTomatoes(1)));
    ASSERT_TRUE(host().pumpUntil([this] { return mPeer->callsTo("games/delta") == 1; }));
    read();
    mPeer->release();
    settle();
    EXPECT_EQ(tomatoes(), before - 1);
    EXPECT_EQ(tomatoesOnServer(), before - 1);
}

// A dash that cannot reach the server at all, while a read is on its way.
TEST_F(LostReplyTest, ADashThatNeverArrivedLeavesThePurse) {
    startGame();
    const int before = tomatoes();
    const std::string peer = mPeer->address();
    mPeer->lose("games/player", Loss::HELD);
    profile().updateResources();
    ASSERT_TRUE(host().pumpUntil([this] { return mPeer->callsTo("games/player") == 2; }));
    ServerManager::getInstance().setGameServerURL("http://127.0.0.1:1"); // where nothing listens
    EXPECT_TRUE(profile().pay(someTomatoes(1)));
    // Time for its tries, which fail at once, while the read is still held.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(host().pumpUntil([start] { return std::chrono::steady_clock::now() - start > REFUSALS_TIME; }));
    ServerManager::getInstance().setGameServerURL(peer);
    mPeer->release();
    settle();
    EXPECT_EQ(tomatoes(), before);
}

// A payment or a purchase refused as too dear: another game of the account has spent what this one shows.
TEST_F(LostReplyTest, ARefusalReadsThePurseAgain) {
    startGame();
    const int held = emeralds();
    profile().setResource(Resources::MTX, held + 20);
    EXPECT_TRUE(profile().pay(ResourceBundle(Json{{Resources::MTX, held + 5}})));
    settle();
    EXPECT_EQ(emeralds(), held);

    EXPECT_TRUE(profile().pay(ResourceBundle(Json{{Resources::MTX, held}})));
    settle();
    profile().setResource(Resources::MTX, 20);
    tap("uiBtShop");
    tap("uiItem0");
    ASSERT_TRUE(topIs<BuyItem>());
    tap("uiBtBuy");
    EXPECT_EQ(emeralds(), 0);
}

// A dash that never arrived, while the read that would tell failed too: the next change that arrives reads again.
TEST_F(LostReplyTest, AReadThatFailedIsAskedAgainByTheNextChange) {
    startGame();
    const int before = tomatoes();
    const std::string peer = mPeer->address();
    ServerManager::getInstance().setGameServerURL("http://127.0.0.1:1"); // where nothing listens
    EXPECT_TRUE(profile().pay(someTomatoes(1)));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(host().pumpUntil([start] { return std::chrono::steady_clock::now() - start > REFUSALS_TIME; }));
    ServerManager::getInstance().setGameServerURL(peer);
    profile().add(someTomatoes(1)); // a pick-up
    settle();
    EXPECT_EQ(tomatoes(), before + 1);
    EXPECT_EQ(tomatoesOnServer(), before + 1);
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
