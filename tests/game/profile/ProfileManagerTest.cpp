/*
 * Drives the one ProfileManager against a real GameServer and checks that the account, the goods
 * and the stored record agree after restarts, log-outs and interrupted writes. Tests go through
 * relaunch, which brings up a server and a fresh launch without logging in, or restart, which logs
 * in too. Requests are answered while mHost->settle() runs, so a test settles before it looks at
 * what the server made of them. The record and the server's database both lie in the fixture's
 * user folder, which is how one launch finds what another left.
 */
#include "game/profile/ProfileManager.h"

#include "game/profile/ProfileFixture.h"
#include "platform/Crypto.h"
#include "server/GameServer.h"
#include "system/config/LocalRecord.h"

#include <filesystem>

namespace tobrik {
namespace {

namespace fs = std::filesystem;

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The real profile against the real server, which comes up on another port at every launch.
class ProfileManagerTest : public test::ProfileFixture {
protected:
    // The new server comes first, because launch needs its address. It opens the database named in
    // mServerOptions, so the accounts of the server before it are still there.
    void relaunch() {
        mServer.emplace(mServerOptions);
        launch(mServer->address());
    }

    void restart() {
        relaunch();
        startUp();
    }

    int serverCall(std::string_view function, const Json& params) {
        return outcomeOf([&](const RequestCallback& callback) { profile().call(function, params, callback); });
    }

    // The record is searched for the secret as a whole quoted string, so that a guest's few digits
    // inside a longer value do not count. The log is searched for the bare text.
    void expectNoneInRecordOrLog(std::initializer_list<std::string> secrets) {
        for (const std::string& secret : secrets) {
            EXPECT_THAT(plainRecord(), Not(HasSubstr('"' + secret + '"')));
            EXPECT_THAT(mHost->application().traceLines, testing::Each(Not(HasSubstr(secret))));
        }
    }

    /// Stops the writes of `change` after each number of them in turn, as a kill would stop them. Each time, the next
    /// start must log in with the stored password to the account before the change or to the one after it, and a
    /// guest that has made way must be in its copy, ready to be put back.
    void expectEveryStopToLeaveALogin(const std::function<void()>& prepare, const std::function<void()>& change) {
        // Round 0 allows no write, round 1 allows one, and so on up to the first round that is not
        // cut short.
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(writes);
            mHost.reset();
            mServer.reset();
            fs::remove_all(mUserFolder.path("server"));
            // The databases lie beside the folder that was just removed, not in it, so each round
            // names one of its own and begins without the accounts of the last.
            mServerOptions.database = mUserFolder.path("server" + std::to_string(writes) + ".db");
            restart();
            prepare();
            mHost->settle();
            const std::string before = profile().getID();
            const std::string beforePassword = profile().getPassword();

            // Set only now, so that the writes of the start-up and of prepare are not counted.
            mHost->storage().writesLeft = writes;
            change();
            // Set this early, the flag means that the stop came while change itself ran, before
            // any reply was dealt with.
            if (mHost->storage().stopped) {
                mServer.reset(); // a program killed before its request went out sends nothing
            }
            mHost->settle();
            const std::string after = profile().getID();
            const bool stopped = mHost->storage().stopped;

            restart();
            EXPECT_TRUE(profile().isLoggedIn());
            EXPECT_THAT(profile().getID(), AnyOf(before, after));
            // A change that keeps the ID, such as a registration, has no guest to put back.
            if (profile().getID() != before && fs::exists(mUserFolder.path("server/Fenwold.json.replaced"))) {
                fs::rename(mUserFolder.path("server/Fenwold.json.replaced"), mUserFolder.path("server/Fenwold.json"));
                restart();
                EXPECT_EQ(profile().getID(), before);
                EXPECT_EQ(profile().getPassword(), beforePassword);
                EXPECT_TRUE(profile().isLoggedIn());
            }
            // A round that was not stopped has run the whole change, so no later number could show
            // more. A failure ends the loop as well.
            if (!stopped || HasFailure()) {
                return;
            }
        }
    }

    static ResourceBundle bundle(const char* type, double amount) { return ResourceBundle(Json{{type, amount}}); }

    server::ServerOptions mServerOptions{.database = mUserFolder.path("server.db"),
                                         .hashCost = server::HashCost::MINIMAL};
    std::optional<server::GameServer> mServer;
};

TEST_F(ProfileManagerTest, AGuestComesBackWithTheSameAccountAndGoods) {
    restart();
    EXPECT_EQ(profile().getUserName(), "IDS_NOT_REGISTERED");
    EXPECT_THAT(profile().getPassword(), testing::MatchesRegex("[0-9]{6,7}"));
    expectNoneInRecordOrLog({profile().getPassword(), ServerManager::getInstance().getToken()});
    const std::string id = profile().getID();
    profile().add(ResourceBundle(Json{{"tomato", 25}, {"mtx", 10}}));
    mHost->settle();
    EXPECT_EQ(serverCall("games/unlock", {{"level", 1}}), 0);
    EXPECT_EQ(serverCall("shop/buy", {{"name", "magnet"}, {"level", 0}}), 0);
    EXPECT_EQ(serverCall("shop/equip", {{"name", "magnet"}, {"level", 0}, {"slot", 1}}), 0);

    const auto expectGoods = [&] {
        EXPECT_EQ(profile().getID(), id);
        // A guest starts with 10 tomato and 2 mtx. The gains make that 35 and 12, and the server's
        // charges for the calls above leave 5 and 6.
        EXPECT_EQ(profile().getResourceBundle().toObject().dump(), R"({"tomato":5,"mtx":6})");
        EXPECT_THAT(profile().getItems(), ElementsAre("magnet-0"));
        EXPECT_THAT(profile().getSlots(), ElementsAre("", "magnet"));
        EXPECT_TRUE(profile().isLevelUnlocked(1));
        EXPECT_FALSE(profile().isLevelUnlocked(2));
    };
    restart();
    expectGoods();
    EXPECT_EQ(profile().getNumSessions(), 2);

    profile().writeLocalData();
    relaunch();
    expectGoods(); // from the record alone
}

TEST_F(ProfileManagerTest, RegisterLogOutAndLogInAgain) {
    const std::string digest = platform::md5("tomato soup");
    restart();
    const std::string id = profile().getID();
    profile().add(bundle("tomato", 90));
    EXPECT_EQ(outcomeOf([&](auto& done) { profile().registerUser("Ada", "ada@cave.org", digest, done); }), 0);
    EXPECT_THAT(mHost->analytics.events,
                ElementsAre(test::Analytics::TrackedEvent{"account", "create", "playnow", 1},
                            test::Analytics::TrackedEvent{"account", "registerEmail", "registration", 1}));
    restart();
    EXPECT_TRUE(profile().isRegistered());
    EXPECT_EQ(profile().getUserName(), "Ada");

    EXPECT_EQ(outcomeOf([](auto& done) { profile().createUser(done); }), 0);
    EXPECT_FALSE(profile().isRegistered());
    EXPECT_EQ(profile().getResource("tomato"), 10);
    EXPECT_EQ(outcomeOf([](auto& done) { profile().login("Ada", "wrong", done); }), Errors::WRONG_CREDENTIALS);
    EXPECT_NE(profile().getID(), id);

    // The name is matched without regard to case, and the profile keeps it as typed.
    EXPECT_EQ(outcomeOf([&](auto& done) { profile().login("ADA", digest, done); }), 0);
    EXPECT_EQ(profile().getID(), id);
    EXPECT_EQ(profile().getLoginUserName(), "ADA");
    EXPECT_EQ(profile().getResource("tomato"), 100);
    expectNoneInRecordOrLog({digest, ServerManager::getInstance().getToken()});
}

TEST_F(ProfileManagerTest, ABurstOfPaymentsAgreesWithTheServer) {
    restart();
    // A purse of 10 cannot cover 11, and the refusal takes nothing, or the payment of 10 after it
    // would fail.
    EXPECT_FALSE(profile().pay(bundle("tomato", 11)));
    EXPECT_TRUE(profile().pay(bundle("tomato", 10)));
    // More than run at once, and each payment is covered only by the gain just before it.
    for (int pair = 0; pair < 20; ++pair) {
        // The purse is at 0 here, so a payment that reached the server ahead of its gain would be
        // refused and the totals would part.
        profile().add(bundle("tomato", 1));
        EXPECT_TRUE(profile().pay(bundle("tomato", 1)));
    }
    profile().addResource("mtx", 50); // the server is not told
    profile().setResource("bulbfly", 3);

    std::vector<int> announcedLevels;
    test::Listener<XEvent&> onLevel([&](XEvent& event) { announcedLevels.push_back(*event.getData<int>()); });
    profile().addXEventListener(ProfileManager::LEVEL_UNLOCK_UPDATE_EVENT, onLevel);
    profile().updateResources();
    mHost->settle();
    // Tomato is 10 - 10 + 20 - 20. The server's 2 mtx replace the 52 that only the game believed
    // in, while bulbfly keeps its local 3.
    EXPECT_EQ(profile().getResourceBundle().toObject().dump(), R"({"tomato":0,"mtx":2,"bulbfly":3})");
    EXPECT_THAT(announcedLevels, ElementsAre(0, 1, 2, 3, 0, 1, 2, 3))
        << "by the read during the payments, which cannot show the purse, and by the one after them";
}

// The server answers a read before the pick-ups and the dash that follow it, and the reply comes after they were sent.
TEST_F(ProfileManagerTest, AReadShowsWhatTheServerHeldAndWhatWasSentSince) {
    restart();
    const double before = profile().getResource("tomato");
    profile().updateResources();
    profile().add(bundle("tomato", 1));
    profile().add(bundle("tomato", 1));
    EXPECT_TRUE(profile().pay(bundle("tomato", 1)));
    mHost->settle();
    // The reply holds the purse as it was at the read, 10; the +1, +1 and -1 sent after it are
    // laid on top and give 11.
    EXPECT_EQ(profile().getResource("tomato"), before + 1);
    EXPECT_THAT(plainRecord(), HasSubstr("\"tomato\":" + std::to_string(static_cast<int>(before) + 1)));

    profile().updateResources();
    mHost->settle();
    EXPECT_EQ(profile().getResource("tomato"), before + 1) << "as the server holds it";

    // A payment that the server refuses, as it has less than the game believes, is no part of the purse.
    profile().setResource("tomato", before + 50);
    profile().updateResources();
    EXPECT_TRUE(profile().pay(bundle("tomato", before + 50)));
    mHost->settle();
    // The game paid 60 from the 60 it believed it had, the server held 11 and refused, and the
    // purse is back at 11.
    EXPECT_EQ(profile().getResource("tomato"), before + 1);
}

TEST_F(ProfileManagerTest, TheAccountOutlastsAServerThatIsDownAndALockedKeyring) {
    restart();
    const std::string id = profile().getID();

    relaunch();
    mServer.reset();
    startUp();
    EXPECT_FALSE(profile().isLoggedIn());

    relaunch();
    // The server is up, but the password cannot be read. That must not count as having none, or a
    // new guest would take the account's place.
    mHost->credentials().locked = true;
    startUp();
    EXPECT_FALSE(profile().isLoggedIn());

    mHost->credentials().locked = false;
    startUp();
    EXPECT_TRUE(profile().isLoggedIn());
    EXPECT_EQ(profile().getID(), id);
}

constexpr const char* DIGEST = "0123456789abcdef0123456789abcdef";

void registerAda() {
    ProfileManager::getInstance().registerUser("Ada", "ada@cave.org", DIGEST);
}

TEST_F(ProfileManagerTest, AKillDuringALogInOverAGuestLeavesOneAccountOrTheOther) {
    expectEveryStopToLeaveALogin(
        [this] {
            // The registration has to settle before createUser leaves the account, so that Ada
            // exists when the change logs in over the new guest.
            registerAda();
            mHost->settle();
            profile().createUser();
        },
        [] { ProfileManager::getInstance().login("ada@cave.org", DIGEST); });
}

TEST_F(ProfileManagerTest, AKillDuringALogOutLeavesOneAccountOrTheOther) {
    expectEveryStopToLeaveALogin(registerAda, [] { ProfileManager::getInstance().createUser(); });
}

TEST_F(ProfileManagerTest, AKillDuringARegistrationLeavesTheAccountWithinReach) {
    expectEveryStopToLeaveALogin([] {}, registerAda);
}

TEST_F(ProfileManagerTest, AGameThatIsTooOldStopsAtItsScreen) {
    mServerOptions.minVersion = "2.0";
    restart();
    test::Listener<> refreshed;
    profile().updateResources(refreshed);
    mHost->settle();
    EXPECT_THAT(mScreens.shown, testing::Contains("too old"));
    EXPECT_EQ(refreshed.calls(), 0);
}

TEST_F(ProfileManagerTest, APlainPasswordMovesOnceItCanAndAnOddRecordReadsAsDefaults) {
    relaunch();
    // The section of the file under which the record is kept, named by hand so that the odd record
    // is in place before the profile reads it.
    LocalRecord::sContext = "Tobrik V0.01";
    LocalRecord::write(Json::parse(R"({"password": "123456", "LoadData": {"main-load": 7}, "userName": 5,
        "sessionCount": "x", "resources": [1], "items": ["hp-0", 3], "slots": {"0": 1}, "levels": null})"));
    // With nowhere else to put it, the save leaves the password in the record rather than lose it.
    mHost->credentials().locked = true;
    profile().writeLocalData();
    EXPECT_THAT(plainRecord(), HasSubstr("123456"));
    mHost->credentials().locked = false;
    profile().writeLocalData();
    EXPECT_THAT(plainRecord(), Not(HasSubstr("123456")));

    // Now the password can only come from the credentials. Each field of the wrong type falls back
    // on its own: the 3 among the items is dropped and hp-0 stays.
    relaunch();
    EXPECT_EQ(profile().getPassword(), "123456");
    EXPECT_EQ(profile().getUserName(), "IDS_NOT_REGISTERED");
    EXPECT_EQ(profile().getNumSessions(), 0);
    EXPECT_THAT(profile().getResourceBundle().getResources(), IsEmpty());
    EXPECT_THAT(profile().getItems(), ElementsAre("hp-0"));
    EXPECT_TRUE(profile().isLevelUnlocked(0));
    EXPECT_EQ(LocalRecord::read()["LoadData"]["main-load"], 7);
}

TEST_F(ProfileManagerTest, AnnouncesOnlyChangesAndBeforeItStoresThem) {
    relaunch();
    std::vector<std::tuple<std::string, std::optional<double>, double>> seen;
    test::Listener<XEvent&> listener([&](XEvent& event) {
        const auto& [type, value] = *event.getData<ResourceUpdate>();
        seen.emplace_back(type, value, profile().getResource(type));
    });
    profile().addXEventListener(ProfileManager::RESOURCE_UPDATE_EVENT, listener);
    profile().setResource("mtx", 0);
    profile().addResource("mtx", 0);
    profile().addResource("mtx", 2);
    profile().tell();
    // Setting 0 where nothing was is a change, adding 0 is not, and adding 2 is announced while
    // the purse still reads 0. The last four come from tell, which gives an empty value for what
    // was never set.
    const decltype(seen) expected{{"mtx", 0, 0}, {"mtx", 2, 0},      {"tomato", {}, 0},
                                  {"mtx", 2, 2}, {"bulbfly", {}, 0}, {"helmet", {}, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ProfileManagerTest, FindsAnItemsShopEntryByItsName) {
    relaunch();
    EXPECT_EQ(profile().getItemData("hp-3")["bonus"]["hp"], 40);
    EXPECT_EQ(profile().getItemData("hp-3")["type"], "hp");
    EXPECT_EQ(profile().getItemData("magnet")["slot"], 1);
    // Unknown names and levels give null, also a level with more digits than an integer can hold,
    // which must not throw.
    for (const char* name : {"", "jetpack-0", "magnet-1", "hp-99999999999999999999999"}) {
        EXPECT_TRUE(profile().getItemData(name).is_null()) << name;
    }
}

} // namespace
} // namespace tobrik
