/*
 * Plays the start-up login, and the operations that replace or register the account, against a
 * scripted server whose replies each test chooses. queueReply fills one queue per function,
 * nextReply takes from them as requests come in, and mServer keeps the calls for the test to look
 * at. The constructor has already launched the game without logging in; startUp or init logs in,
 * and a further launch on the same folder shows what the record alone holds. Much of what is
 * checked is that a failure leaves the earlier account with its password, and that a replaced one
 * stays in a copy.
 */
#include "game/profile/ProfileFixture.h"
#include "support/ScriptedServer.h"
#include "system/config/Settings.h"
#include "system/social/facebook/TinyFB.h"
#include "system/utils/Globals.h"

#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <ranges>

namespace tobrik {
namespace {

constexpr const char* CREATE = "user/create";
constexpr const char* LOGIN = "user/login";
constexpr const char* SOCIAL_LOGIN = "user/facebook/login";
constexpr const char* SOCIAL_REGISTER = "user/facebook/register";

// Its fbToken differs from the token that a test stores or signs in with, so a renewed token can
// be told from the others.
constexpr const char* OLD_USER =
    R"({"data": {"_id": "old", "name": "Ada", "fbId": "17", "fbToken": "renewed", "token": "old-session"}})";
constexpr const char* NEW_USER = R"({"data": {"_id": "new", "name": "Guest1", "token": "new-session"}})";
// An _id that is not a string makes the reply useless, however good the rest.
constexpr const char* NO_ID = R"({"data": {"_id": 5, "name": "Ada"}})";
constexpr const char* OTHER_REPLY = R"({"data": {"position": 3, "isRecord": true}})";
// After this code or the next one the start-up makes a new guest. After 1, 2, 8 or 42 it leaves
// the stored account alone, as the branches show.
constexpr const char* WRONG_PASSWORD = R"({"error": {"code": 4}})";
constexpr const char* ACCOUNT_GONE = R"({"error": {"code": 5}})";
constexpr const char* BAD_TOKEN = R"({"error": {"code": 10}})";
constexpr const char* SERVER_TROUBLE = R"({"error": {"code": 8}})"; // ends even a request that may be sent again
constexpr const char* GARBLED = "<html>";                           // no reply of ours: tried again where that is safe

/// While it lives, no file can grow beyond so many bytes.
class FullDisk final {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        // Only the soft limit is lowered. The hard limit stays, since a process without privileges
        // could not raise it again when the object goes.
        const rlimit full{bytes, mUsual.rlim_max};
        // By default this signal would end the test program. Ignored, it lets the write fail with
        // EFBIG, the "File too large" that a test below expects.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mUsual); }

private:
    rlimit mUsual{};
};

/// What the last launch left behind; each kind has what the one before it has.
enum class Stored { NOTHING, LOGIN, SOCIAL_ID, SOCIAL_TOKEN };

/// A call that the start-up must make, a text in its body, and the reply that it gets.
struct Exchange {
    const char* function;
    // A text that the body must contain, not the whole body.
    const char* sends;
    const char* reply;
};

// One way for a start-up to go: what is stored and where the game runs, the calls that follow, and
// the account it ends with.
struct Branch {
    const char* name;
    Stored stored = Stored::NOTHING;
    bool inCanvas = false;
    // Set where the expired-token pop-up is due: 0 asks for a new token, -1 dismisses the pop-up.
    std::optional<int> popUpResult{};
    // All the calls under user/, in order; one more or one fewer fails the test.
    std::vector<Exchange> exchanges;
    // Null means that the start-up ends without a login, and the stored ID must then still be
    // there.
    const char* loggedInAs = nullptr;
};

// A new guest takes the place of a stored login only after WRONG_PASSWORD or ACCOUNT_GONE. Server
// trouble, an unknown code or an unusable reply to the login ends the start-up without a login and
// without a CREATE. In the canvas the sign-in of the page comes before anything stored: Canvas
// sends fresh although issued is stored, and CanvasOffline does not fall back on the stored login.
// CanvasNewcomer is answered with BAD_TOKEN, so it makes a guest first and then registers it with
// the token.
const Branch BRANCHES[] = {
    {.name = "FirstStart", .exchanges = {{CREATE, "password", NEW_USER}}, .loggedInAs = "new"},
    {.name = "FirstStartOffline", .exchanges = {{CREATE, "", SERVER_TROUBLE}}},
    {.name = "StoredLogin", .stored = Stored::LOGIN, .exchanges = {{LOGIN, "secret", OLD_USER}}, .loggedInAs = "old"},
    {.name = "StoredLoginRefused",
     .stored = Stored::LOGIN,
     .exchanges = {{LOGIN, "", WRONG_PASSWORD}, {CREATE, "", NEW_USER}},
     .loggedInAs = "new"},
    {.name = "StoredLoginOfAnAccountThatIsGone",
     .stored = Stored::LOGIN,
     .exchanges = {{LOGIN, "", ACCOUNT_GONE}, {CREATE, "", NEW_USER}},
     .loggedInAs = "new"},
    {.name = "StoredLoginOffline", .stored = Stored::LOGIN, .exchanges = {{LOGIN, "", SERVER_TROUBLE}}},
    {.name = "StoredLoginWithWrongParams",
     .stored = Stored::LOGIN,
     .exchanges = {{LOGIN, "", R"({"error": {"code": 1}})"}}},
    {.name = "StoredLoginUnauthorized",
     .stored = Stored::LOGIN,
     .exchanges = {{LOGIN, "", R"({"error": {"code": 2}})"}}},
    {.name = "StoredLoginWithAnUnknownCode",
     .stored = Stored::LOGIN,
     .exchanges = {{LOGIN, "", R"({"error": {"code": 42}})"}}},
    {.name = "LoginReplyOfAnotherFunction", .stored = Stored::LOGIN, .exchanges = {{LOGIN, "", OTHER_REPLY}}},
    {.name = "LoginReplyWithoutId", .stored = Stored::LOGIN, .exchanges = {{LOGIN, "", NO_ID}}},
    {.name = "GuestReplyWithoutId",
     .stored = Stored::LOGIN,
     .exchanges = {{LOGIN, "", WRONG_PASSWORD}, {CREATE, "", NO_ID}}},
    {.name = "SocialIdWithoutToken",
     .stored = Stored::SOCIAL_ID,
     .exchanges = {{LOGIN, "secret", OLD_USER}},
     .loggedInAs = "old"},
    {.name = "SocialToken",
     .stored = Stored::SOCIAL_TOKEN,
     .exchanges = {{SOCIAL_LOGIN, "issued", OLD_USER}},
     .loggedInAs = "old"},
    {.name = "SocialTokenOffline", .stored = Stored::SOCIAL_TOKEN, .exchanges = {{SOCIAL_LOGIN, "", SERVER_TROUBLE}}},
    {.name = "ExpiredTokenRenewed",
     .stored = Stored::SOCIAL_TOKEN,
     .popUpResult = 0,
     .exchanges = {{SOCIAL_LOGIN, "issued", BAD_TOKEN}, {SOCIAL_LOGIN, "fresh", OLD_USER}},
     .loggedInAs = "old"},
    {.name = "ExpiredTokenDismissed",
     .stored = Stored::SOCIAL_TOKEN,
     .popUpResult = -1,
     .exchanges = {{SOCIAL_LOGIN, "", BAD_TOKEN}}},
    {.name = "Canvas",
     .stored = Stored::SOCIAL_TOKEN,
     .inCanvas = true,
     .exchanges = {{SOCIAL_LOGIN, "fresh", OLD_USER}},
     .loggedInAs = "old"},
    {.name = "CanvasNewcomer",
     .inCanvas = true,
     .exchanges = {{SOCIAL_LOGIN, "", BAD_TOKEN}, {CREATE, "", NEW_USER}, {SOCIAL_REGISTER, "fresh", NEW_USER}},
     .loggedInAs = "new"},
    {.name = "CanvasOffline",
     .stored = Stored::LOGIN,
     .inCanvas = true,
     .exchanges = {{SOCIAL_LOGIN, "", SERVER_TROUBLE}}},
};

class StartUpLoginTest : public test::ProfileFixture {
protected:
    // The body runs once mServer exists, so its address is known. Nothing has logged in yet: a
    // test can still queue replies or change the record.
    StartUpLoginTest() { launch(mServer.address()); }

    static std::string pathOf(const std::string& function) { return "/api/" + function; }

    /// Call it before the first request. A function with nothing queued answers with empty data.
    void queueReply(const std::string& function, std::string body) {
        mReplies[pathOf(function)].push_back(std::move(body));
    }

    // Runs for each request that mServer gets. The functions have separate queues, so a test need
    // not know how calls of different functions interleave.
    std::string nextReply(const std::string& path) {
        std::deque<std::string>& replies = mReplies[path];
        if (replies.empty()) {
            // Enough for calls that a test does not care about, such as the reading of the
            // configuration.
            return R"({"data": {}})";
        }
        std::string reply = std::move(replies.front());
        replies.pop_front();
        return reply;
    }

    /// What the last call of the function sent; empty if there was none.
    std::string lastSent(const std::string& function) const {
        // A copy, so that the entry found below stays valid while requests go on.
        const auto calls = mServer.calls();
        const auto last =
            std::ranges::find(calls | std::views::reverse, pathOf(function), &test::ScriptedServer::Call::path);
        return last == calls.rend() ? "" : last->body;
    }

    /// The files of the server's folder that hold this text.
    std::vector<std::string> filesHolding(const std::string& text) const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(mUserFolder.path("server"))) {
            const std::string name = file.path().filename().string();
            if (mUserFolder.read("server/" + name).find(text) != std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    }

    /// Puts a copy of local storage in place of the store, as a player would to get a guest back, and launches.
    void putBack(const std::string& copy) {
        // The rename replaces the store. The launch after it does not log in, so what the profile
        // then shows comes from the copy.
        std::filesystem::rename(mUserFolder.path("server/" + copy), mUserFolder.path("server/Fenwold.json"));
        launch(mServer.address());
    }

    /// Long enough for a sign-in and the requests that follow from it.
    void letThingsHappen() {
        for (int round = 0; round < 3; ++round) {
            mHost->settle();
        }
    }

    // Declared before mServer, and so destroyed after it, because the server's answers are taken
    // from here.
    StringMap<std::deque<std::string>> mReplies;
    test::ScriptedServer mServer{
        [this](const auto& call) { return test::ScriptedServer::Answer{nextReply(call.path)}; }};
    test::Listener<> mReady;
};

class StartUpBranchTest : public StartUpLoginTest, public testing::WithParamInterface<Branch> {
protected:
    // Writes the record through the profile of the launch made by the constructor, then launches
    // again to read it. With nothing to store, that first launch serves as it is.
    void launchWith(Stored stored) {
        // The kinds are compared by their order in the enum, so a new one has to keep that order.
        if (stored >= Stored::LOGIN) {
            profile().setID("old");
            profile().setUserLoginName("ada@cave.org");
            profile().setPassword("secret");
            profile().setFacebookID(stored >= Stored::SOCIAL_ID ? "17" : "");
            profile().setFacebookToken(stored >= Stored::SOCIAL_TOKEN ? "issued" : "");
            profile().writeLocalData();
            launch(mServer.address());
        }
    }

    void expectExchanges(const std::vector<Exchange>& expected) {
        auto calls = mServer.calls();
        std::erase_if(calls, [](const auto& call) { return !call.path.starts_with("/api/user/"); });
        // Must stop here on a mismatch, as the loop uses one index for both lists.
        ASSERT_EQ(calls.size(), expected.size());
        for (std::size_t index = 0; index < calls.size(); ++index) {
            EXPECT_EQ(calls[index].path, pathOf(expected[index].function));
            EXPECT_THAT(calls[index].body, testing::HasSubstr(expected[index].sends));
        }
    }
};

TEST_P(StartUpBranchTest, CallsBackOnceAndNeverLosesTheAccountByAccident) {
    const Branch& branch = GetParam();
    launchWith(branch.stored);
    // The canvas counts only if both this value and the page around the game say so.
    Globals::getInstance().setValue("canvas", branch.inCanvas ? "true" : "false");
    mHost->application().inHostPage = branch.inCanvas;
    mHost->socialSdk().accept("fresh", "17", "Ada");
    // A function that a row names twice gives its replies in the row's order: ExpiredTokenRenewed
    // gets BAD_TOKEN for issued, then OLD_USER for fresh.
    for (const Exchange& exchange : branch.exchanges) {
        queueReply(exchange.function, exchange.reply);
    }

    profile().init(mReady);
    letThingsHappen();
    if (branch.popUpResult) {
        EXPECT_EQ(mReady.calls(), 0);
        mScreens.answer(*branch.popUpResult);
        letThingsHappen();
        EXPECT_THAT(mScreens.shown, testing::ElementsAre("wait", "IDS_TOKEN_EXPIRED", "end of wait"));
    }

    EXPECT_EQ(mReady.calls(), 1);
    expectExchanges(branch.exchanges);
    EXPECT_EQ(profile().isLoggedIn(), branch.loggedInAs != nullptr);
    EXPECT_THAT(plainRecord(), testing::Not(testing::ContainsRegex("secret|issued|renewed|fresh")));

    // From here on the record speaks alone, as this launch does not log in.
    launch(mServer.address());
    const char* const storedID = branch.stored == Stored::NOTHING ? "" : "old";
    EXPECT_EQ(profile().getID(), branch.loggedInAs ? branch.loggedInAs : storedID);
    // The password goes with its account: a new guest must not be left with secret, nor the old
    // account without it.
    EXPECT_EQ(profile().getPassword() == "secret", profile().getID() == "old");
    // Only where the live credentials are, also for a guest that has made way.
    EXPECT_THAT(filesHolding("secret"), testing::Each(testing::StartsWith("credentials.json")));
    // The old account was given up here, so its copy must bring back both ID and password.
    if (branch.stored != Stored::NOTHING && profile().getID() == "new") {
        putBack("Fenwold.json.replaced");
        EXPECT_EQ(profile().getID(), "old");
        EXPECT_EQ(profile().getPassword(), "secret");
    }
}

INSTANTIATE_TEST_SUITE_P(, StartUpBranchTest, testing::ValuesIn(BRANCHES),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartUpLoginTest, ACanvasWithoutASignInLeavesForTheGamesPage) {
    Settings::get().facebookPageUrl = "https://social.example/tobrik";
    Globals::getInstance().setValue("canvas", "true");
    mHost->application().inHostPage = true;
    // startUp would not do here: it expects the callback, and leaving for the page never gives
    // one.
    profile().init(mReady);
    letThingsHappen();
    EXPECT_THAT(mHost->application().openedLinks, testing::ElementsAre("https://social.example/tobrik"));
    EXPECT_EQ(mReady.calls(), 0);
}

TEST_F(StartUpLoginTest, ACanvasParameterWithoutAPageAroundTheGameIsIgnored) {
    Globals::getInstance().setValue("canvas", "true");
    queueReply(CREATE, NEW_USER);
    startUp();
    EXPECT_TRUE(mHost->application().openedLinks.empty());
    EXPECT_EQ(profile().getID(), "new");
}

TEST_F(StartUpLoginTest, EveryGuestThatMakesWayIsKeptAsideUnderANameOfItsOwn) {
    for (const std::string guest : {"first", "second", "third"}) {
        // The first start has nothing stored and uses only a CREATE. Each of the two later ones is
        // refused and then makes the next guest, so one refusal is left over.
        queueReply(LOGIN, WRONG_PASSWORD);
        queueReply(CREATE, R"({"data": {"_id": ")" + guest + R"(", "name": "Guest", "token": "session"}})");
    }
    startUp();
    std::vector<std::string> passwords{profile().getPassword()};
    for (int round = 0; round < 2; ++round) {
        launch(mServer.address());
        startUp();
        passwords.push_back(profile().getPassword());
    }

    EXPECT_EQ(profile().getID(), "third");
    // The first copy takes the plain name and the next one a 2 behind it, so that neither
    // overwrites the other.
    for (const auto& [copy, guest, password] : {std::tuple("Fenwold.json.replaced", "first", passwords[0]),
                                                std::tuple("Fenwold.json.replaced2", "second", passwords[1])}) {
        putBack(copy);
        EXPECT_EQ(profile().getID(), guest);
        EXPECT_EQ(profile().getPassword(), password);
    }
}

TEST_F(StartUpLoginTest, AGuestThatCannotBeKeptAsideIsNotReplaced) {
    queueReply(CREATE, OLD_USER);
    startUp();
    launch(mServer.address());
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(CREATE, NEW_USER);
    {
        // Only the start-up runs under the limit; the end of the block lifts it.
        const FullDisk full;
        startUp();
    }
    // The server had a new guest to give, but the copy could not be written, so the stored account
    // stays and the start-up ends without a login.
    EXPECT_FALSE(profile().isLoggedIn());
    EXPECT_EQ(profile().getID(), "old");
}

TEST_F(StartUpLoginTest, ARecordThatCannotBeSavedIsSaidOnceAndLeavesTheGuestItsPassword) {
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    const std::string password = profile().getPassword();
    // The long name makes the record larger than the 4096 bytes allowed below, while the guest's
    // copy and the credentials still fit.
    queueReply(LOGIN,
               R"({"data": {"_id": "other", "name": ")" + std::string(5000, 'n') + R"(", "token": "other-session"}})");
    {
        const FullDisk full(4096);
        EXPECT_EQ(outcomeOf([](auto& done) { profile().login("ada@cave.org", "digest", done); }), 0);
        profile().writeLocalData();
    }
    EXPECT_EQ(profile().getID(), "other"); // the game plays on
    const std::string said =
        "[APP] Playing without saving: cannot write " + mUserFolder.path("server/Fenwold.json") + ": File too large";
    EXPECT_EQ(std::ranges::count(mHost->application().traceLines, said), 1);

    // The file still holds the guest's record, so its password must not have been cleared when the
    // other account took over in memory.
    launch(mServer.address());
    EXPECT_EQ(profile().getID(), "guest");
    EXPECT_EQ(profile().getPassword(), password);
}

// A record of a game that kept the credentials under the record's own keys still logs in, and its first save moves
// them to keys of their own.
TEST_F(StartUpLoginTest, AnOlderRecordLogsInAndMovesItsCredentialsAtItsFirstSave) {
    // The running game goes first, so that it cannot write over the files put in place here.
    mHost.reset();
    mUserFolder.write("server/Fenwold.json",
                      R"({"Tobrik V0.01": {"userLoginName": "Guest7", "userID": "old", "isRegistered": false}})");
    mUserFolder.write("server/credentials.json", R"({"Tobrik V0.01/password": "secret"})");
    launch(mServer.address());
    queueReply(LOGIN, OLD_USER);
    queueReply(LOGIN, OLD_USER);
    startUp();
    const auto storedLogins = [this] {
        return std::ranges::count_if(mServer.calls(), [](const auto& call) {
            return call.path == pathOf(LOGIN) && call.body.find("secret") != std::string::npos;
        });
    };
    EXPECT_EQ(storedLogins(), 1);
    EXPECT_TRUE(profile().isLoggedIn());

    profile().writeLocalData();
    const Json stored = Json::parse(plainRecord())["Tobrik V0.01"];
    const Json credentials = Json::parse(mUserFolder.read("server/credentials.json"));
    // Without the key, the lookup in the const object below would be undefined behaviour.
    ASSERT_TRUE(stored.contains("credentials"));
    // The record names a prefix of its own for its secrets; the password lies at that prefix plus
    // /password.
    EXPECT_EQ(credentials.value(stored["credentials"].get<std::string>() + "/password", ""), "secret");
    EXPECT_FALSE(credentials.contains("Tobrik V0.01/password"));

    launch(mServer.address());
    startUp();
    EXPECT_EQ(storedLogins(), 2);
    EXPECT_EQ(profile().getID(), "old");
}

// An older game kept one login at most, under a key of its own.
TEST_F(StartUpLoginTest, TheLoginThatAnOlderRecordKeptIsTriedAndThenSettled) {
    mHost.reset();
    // The stored login comes with keys ending in a, the pending one with keys ending in b.
    mUserFolder.write("server/Fenwold.json", R"({"Tobrik V0.01": {"userLoginName": "Guest7", "userID": "guest",
        "credentials": "Tobrik V0.01/0000000a",
        "pendingLogin": {"userLoginName": "ada@cave.org", "credentials": "Tobrik V0.01/0000000b"}}})");
    mUserFolder.write("server/credentials.json",
                      R"({"Tobrik V0.01/0000000a/password": "secret", "Tobrik V0.01/0000000b/password": "digest"})");
    launch(mServer.address());
    // The first refusal is for the guest's own login, the second reply for the pending one.
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(LOGIN, R"({"data": {"_id": "guest", "name": "Ada", "isRegistered": true, "token": "ada-session"}})");
    startUp();
    EXPECT_THAT(lastSent(LOGIN), testing::AllOf(testing::HasSubstr("ada@cave.org"), testing::HasSubstr("digest")));
    EXPECT_TRUE(profile().isRegistered());

    EXPECT_THAT(plainRecord(), testing::Not(testing::HasSubstr("pendingLogin")));
    const std::string credentials = mUserFolder.read("server/credentials.json");
    // Both old prefixes start with these zeros, so neither the guest's keys nor those of the
    // pending login are left. The digest has moved to new ones.
    EXPECT_THAT(credentials, testing::Not(testing::HasSubstr("0000000")));
    EXPECT_THAT(credentials, testing::HasSubstr("digest"));
}

TEST_F(StartUpLoginTest, ARegistrationThatTheRecordCannotFollowIsNotSent) {
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    const std::string password = profile().getPassword();
    {
        const FullDisk full;
        EXPECT_EQ(outcomeOf([](auto& done) { profile().registerUser("Ada", "ada@cave.org", "digest", done); }),
                  Errors::NO_CONNECTION);
    }
    // Had it been sent, the server could have changed the login while the record still held the
    // old one, and the account would be out of reach.
    EXPECT_THAT(mServer.calls(), testing::Not(testing::Contains(
                                     testing::Field(&test::ScriptedServer::Call::path, pathOf("user/register")))));
    EXPECT_FALSE(profile().isRegistered());
    launch(mServer.address());
    EXPECT_EQ(profile().getID(), "guest");
    EXPECT_EQ(profile().getPassword(), password);
}

// With nothing stored that it could strand, the registration is the one way to keep what is won.
TEST_F(StartUpLoginTest, ARegistrationIsSentWhileNothingCanBeSaved) {
    mHost.reset();
    std::filesystem::remove_all(mUserFolder.path("server"));
    // A file where the folder should be makes every write to the record and the credentials fail.
    mUserFolder.write("server", "a file");
    launch(mServer.address());
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    queueReply("user/register", R"({"data": {"_id": "guest", "isRegistered": true}})");
    EXPECT_EQ(outcomeOf([](auto& done) { profile().registerUser("Ada", "ada@cave.org", "digest", done); }), 0);
    EXPECT_TRUE(profile().isRegistered());
}

/// A reply to a registration, and whether the server may have taken it all the same.
struct RegistrationOutcome {
    const char* name;
    const char* reply;
    // True where the reply does not settle the matter, so that the login must be kept.
    bool mayHaveBeenTaken;
};

class RegistrationOutcomeTest : public StartUpLoginTest, public testing::WithParamInterface<RegistrationOutcome> {};

// Only a registration that may have reached the server leaves its login for a start whose stored login is refused.
TEST_P(RegistrationOutcomeTest, LeavesItsLoginToTryOnlyIfTheServerMayHaveTakenIt) {
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    queueReply("user/register", GetParam().reply);
    EXPECT_NE(outcomeOf([](auto& done) { profile().registerUser("Ada", "ada@cave.org", "digest", done); }), 0);

    launch(mServer.address());
    // Both ways on are prepared, a login and a new guest, so the game's own choice decides which
    // comes after the refusal.
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(LOGIN, OLD_USER);
    queueReply(CREATE, NEW_USER);
    startUp();
    auto calls = mServer.calls();
    std::erase_if(calls, [](const auto& call) { return call.path != pathOf(LOGIN) && call.path != pathOf(CREATE); });
    // The last call is read by index, and there must be the first CREATE and at least one more.
    ASSERT_GE(calls.size(), 2U);
    const auto& after = calls[calls.size() - 1];
    if (GetParam().mayHaveBeenTaken) {
        EXPECT_EQ(after.path, pathOf(LOGIN));
        EXPECT_THAT(after.body, testing::HasSubstr("ada@cave.org"));
        EXPECT_EQ(profile().getID(), "old");
    } else {
        EXPECT_EQ(after.path, pathOf(CREATE));
        EXPECT_THAT(plainRecord(), testing::Not(testing::HasSubstr("ada@cave.org")));
    }
}

// A server that took the first try refuses the second, for the account is no guest any more.
TEST_F(StartUpLoginTest, ARefusedRetryKeepsTheLoginOfATryWhoseOutcomeIsUnknown) {
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    const auto registerAda = [](auto& done) { profile().registerUser("Ada", "ada@cave.org", "digest", done); };
    queueReply("user/register", GARBLED);
    // Taken alone, this refusal would let the login go, as in the row UserExists. Here the garbled
    // reply before it leaves open whether the server took that try.
    queueReply("user/register", R"({"error": {"code": 3}})");
    EXPECT_EQ(outcomeOf(registerAda), Errors::NO_CONNECTION);
    EXPECT_EQ(outcomeOf(registerAda), Errors::USER_ALREADY_EXISTS);

    launch(mServer.address());
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(LOGIN, OLD_USER);
    startUp();
    EXPECT_EQ(profile().getID(), "old");
}

// Each may be the one that the server took; the start tries them in turn, and keeps the one that works.
TEST_F(StartUpLoginTest, TriesEveryKeptLoginInTurnAndForgetsTheOthersOnceOneWorks) {
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    for (const char* email : {"ada@cave.org", "bob@cave.org"}) {
        queueReply("user/register", GARBLED);
        // The address serves as the password too, so one search below covers both.
        EXPECT_EQ(outcomeOf([email](auto& done) { profile().registerUser("Ada", email, email, done); }),
                  Errors::NO_CONNECTION);
    }

    launch(mServer.address());
    // Refusals for the guest's own login and for Ada's; Bob's is the third and works.
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(LOGIN, R"({"data": {"_id": "guest", "name": "Ada", "isRegistered": true, "token": "ada-session"}})");
    startUp();
    auto calls = mServer.calls();
    std::erase_if(calls, [](const auto& call) { return call.path != pathOf(LOGIN); });
    ASSERT_EQ(calls.size(), 3U);
    // The stored login is calls[0]; the kept ones follow in the order in which they were made.
    EXPECT_THAT(calls[1].body, testing::HasSubstr("ada@cave.org"));
    EXPECT_THAT(calls[2].body, testing::HasSubstr("bob@cave.org"));
    EXPECT_TRUE(profile().isRegistered());
    EXPECT_EQ(profile().getLoginUserName(), "bob@cave.org");
    EXPECT_THAT(plainRecord(), testing::Not(testing::HasSubstr("ada@cave.org")));
    EXPECT_THAT(mUserFolder.read("server/credentials.json"), testing::Not(testing::HasSubstr("ada@cave.org")));
}

class StoppedKeepingTest : public StartUpLoginTest, public testing::WithParamInterface<int> {};

// A registration whose login cannot be kept is not sent, and leaves the login kept before it as it was.
TEST_P(StoppedKeepingTest, LeavesTheLoginKeptBeforeIt) {
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    queueReply("user/register", GARBLED);
    EXPECT_EQ(outcomeOf([](auto& done) { profile().registerUser("Ada", "ada@cave.org", "digest", done); }),
              Errors::NO_CONNECTION);
    // Set after Ada's registration, so that her login is kept whole and only the keeping of the
    // second is cut short.
    mHost->storage().writesLeft = GetParam();
    EXPECT_EQ(outcomeOf([](auto& done) { profile().registerUser("Bob", "bob@cave.org", "other", done); }),
              Errors::NO_CONNECTION);
    mHost->storage().writesLeft.reset();
    // With storage working again, this save must not bring the half-kept login into the record.
    profile().writeLocalData();
    // This one call is the first registration. It went out once despite the garbled reply, since
    // it is not safe to repeat, and the second was not sent.
    EXPECT_EQ(std::ranges::count(mServer.calls(), pathOf("user/register"), &test::ScriptedServer::Call::path), 1);

    launch(mServer.address());
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(LOGIN, OLD_USER);
    startUp();
    EXPECT_THAT(lastSent(LOGIN), testing::AllOf(testing::HasSubstr("ada@cave.org"), testing::HasSubstr("digest")));
    EXPECT_EQ(profile().getID(), "old");
}

// Before the new login's password, or between it and the record.
INSTANTIATE_TEST_SUITE_P(, StoppedKeepingTest, testing::Values(0, 1),
                         [](const auto& info) { return "AfterWrites" + std::to_string(info.param); });

// A guest that makes way takes the logins that it kept along, under keys of the copy's own.
TEST_F(StartUpLoginTest, AGuestPutBackLogsInWithTheLoginThatItKept) {
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    queueReply(CREATE, NEW_USER);
    startUp();
    queueReply("user/register", GARBLED);
    EXPECT_EQ(outcomeOf([](auto& done) { profile().registerUser("Ada", "ada@cave.org", "digest", done); }),
              Errors::NO_CONNECTION);
    EXPECT_EQ(outcomeOf([](auto& done) { profile().createUser(done); }), 0);
    EXPECT_EQ(profile().getID(), "new");

    putBack("Fenwold.json.replaced");
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(LOGIN, OLD_USER);
    startUp();
    EXPECT_THAT(lastSent(LOGIN), testing::AllOf(testing::HasSubstr("ada@cave.org"), testing::HasSubstr("digest")));
    EXPECT_EQ(profile().getID(), "old");
}

// Codes 3, 1 and 7 settle that the registration was not taken. Code 8, a garbled reply and one
// without an ID do not: WithoutId even says that the account is registered.
const RegistrationOutcome REGISTRATION_OUTCOMES[] = {
    {"UserExists", R"({"error": {"code": 3}})", false},
    {"WrongParams", R"({"error": {"code": 1}})", false},
    {"EntityExists", R"({"error": {"code": 7}})", false},
    {"NoConnectionCode", R"({"error": {"code": 8}})", true},
    {"Garbled", GARBLED, true},
    {"WithoutId", R"({"data": {"isRegistered": true}})", true},
};

INSTANTIATE_TEST_SUITE_P(, RegistrationOutcomeTest, testing::ValuesIn(REGISTRATION_OUTCOMES),
                         [](const auto& info) { return info.param.name; });

// Only the player's log-out leaves an account without keeping it: the start-up keeps aside any that it gives up, which
// the player may not know how to log in to again.
TEST_F(StartUpLoginTest, ARegisteredAccountWhoseLoginIsRefusedIsKeptAsideForTheNewGuest) {
    profile().setID("old");
    profile().setUserLoginName("ada@cave.org");
    profile().setPassword("secret");
    profile().setRegistered(true);
    profile().writeLocalData();
    launch(mServer.address());
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(CREATE, NEW_USER);
    startUp();
    EXPECT_EQ(profile().getID(), "new");

    putBack("Fenwold.json.replaced");
    EXPECT_EQ(profile().getID(), "old");
    EXPECT_EQ(profile().getPassword(), "secret");
    EXPECT_TRUE(profile().isRegistered());
}

/// What a copy of the record is turned into; a folder if there is no content. A place that is named instead, as a
/// pointer into the store, becomes a number, which reads but has the wrong shape.
struct Damage {
    const char* name;
    // The text cut is a mark for the first half of the record, not content to write.
    std::optional<std::string> content;
    // If set, it is used and content is not looked at.
    const char* numberAt = nullptr;
};

class UnreadableRecordTest : public StartUpLoginTest, public testing::WithParamInterface<Damage> {};

// A damaged copy, whatever the damage, leaves the other to stand in. The record that takes the place of two leaves the
// old one's credentials, so that the old record logs in again once it is mended.
TEST_P(UnreadableRecordTest, TheSpareStandsInOrElseTheNewGuestLeavesTheOldCredentials) {
    const char* const first = R"({"data": {"_id": "first", "name": "Guest1", "token": "first-session"}})";
    queueReply(CREATE, first);
    startUp();
    // An amount that no new guest has, to show that the spare brings back the goods as well.
    profile().add(ResourceBundle(Json{{"tomato", 700}}));
    profile().writeLocalData();
    const std::string password = profile().getPassword();
    const std::string whole = plainRecord();
    const bool isFolder = !GetParam().numberAt && !GetParam().content;
    std::string damaged;
    if (const char* place = GetParam().numberAt) {
        Json record = Json::parse(whole);
        // The pointer is a path of keys: /Tobrik V0.01/userLoginName puts 5 where the login name
        // was and leaves the rest whole.
        record[Json::json_pointer(place)] = 5;
        damaged = record.dump();
    } else if (const auto& content = GetParam().content) {
        damaged = *content == "cut" ? whole.substr(0, whole.size() / 2) : *content;
    }
    const auto damage = [&](const char* file) {
        mHost.reset();
        if (isFolder) {
            // The file has to go first, since a folder cannot be made under a name in use.
            std::filesystem::remove(mUserFolder.path(file));
            std::filesystem::create_directory(mUserFolder.path(file));
        } else {
            mUserFolder.write(file, damaged);
        }
    };

    damage("server/Fenwold.json");
    launch(mServer.address());
    queueReply(LOGIN, first);
    startUp();
    EXPECT_EQ(profile().getID(), "first");
    EXPECT_EQ(profile().getResource("tomato"), 700);
    EXPECT_THAT(lastSent(LOGIN), testing::HasSubstr('"' + password + '"'));
    EXPECT_TRUE(std::filesystem::exists(mUserFolder.path("server/Fenwold.json.broken")));
    if (!isFolder) {
        EXPECT_EQ(mUserFolder.read("server/Fenwold.json.broken"), damaged) << "the damaged copy is kept as it was";
    }

    for (const char* file : {"server/Fenwold.json", "server/Fenwold.json.spare"}) {
        damage(file);
    }
    launch(mServer.address());
    queueReply(CREATE, NEW_USER);
    startUp();
    EXPECT_EQ(profile().getID(), "new");
    // The first damage already took the name .broken, so this copy gets a number.
    EXPECT_TRUE(std::filesystem::exists(mUserFolder.path("server/Fenwold.json.broken2")));
    EXPECT_TRUE(std::filesystem::exists(mUserFolder.path("server/Fenwold.json.spare.broken")))
        << "both copies are kept";

    // Mending the record by hand is enough: the new guest uses keys of its own, so the old
    // password is still under the old ones.
    mUserFolder.write("server/Fenwold.json", whole);
    launch(mServer.address());
    EXPECT_EQ(profile().getID(), "first");
    EXPECT_EQ(profile().getPassword(), password);
}

// The first five replace the content as a whole, and some of them do not even parse. The last
// three leave content unset and name a place instead, so the record stays valid JSON with a 5
// where a text or an object belongs.
const Damage DAMAGES[] = {
    {"CutShort", "cut"},
    {"Empty", ""},
    {"Folder", std::nullopt},
    {"List", "[1, 2]"},
    {"InvalidUtf8", "{\"userID\": \"\xff\"}"},
    {"LoginNameANumber", {}, "/Tobrik V0.01/userLoginName"},
    {"CredentialsANumber", {}, "/Tobrik V0.01/credentials"},
    {"RecordANumber", {}, "/Tobrik V0.01"},
};

INSTANTIATE_TEST_SUITE_P(, UnreadableRecordTest, testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return info.param.name; });

// Kept logins that cannot be tried are no reason to give up the login that works.
TEST_F(StartUpLoginTest, KeptLoginsOfTheWrongShapeLeaveTheStoredLoginAlone) {
    const char* const first = R"({"data": {"_id": "first", "name": "Guest1", "token": "first-session"}})";
    queueReply(CREATE, first);
    startUp();
    const std::string password = profile().getPassword();
    const Json whole = Json::parse(plainRecord());
    // A number, an object where a list is due, an entry without its credentials, and an entry that
    // is only a text.
    for (const char* kept : {"5", R"({"a": 1})", R"([{"userLoginName": "ada@cave.org"}])", R"(["ada"])"}) {
        Json damaged = whole;
        damaged["Tobrik V0.01"]["pendingLogins"] = Json::parse(kept);
        // Both files get the same damage, so no whole spare can stand in and hide the result.
        for (const char* file : {"server/Fenwold.json", "server/Fenwold.json.spare"}) {
            mUserFolder.write(file, damaged.dump());
        }
        launch(mServer.address());
        queueReply(LOGIN, first);
        startUp();
        EXPECT_EQ(profile().getID(), "first") << kept;
        EXPECT_THAT(lastSent(LOGIN), testing::HasSubstr('"' + password + '"')) << kept;
        // The record as a whole still counts as good; it is not set aside over this one entry.
        EXPECT_FALSE(std::filesystem::exists(mUserFolder.path("server/Fenwold.json.broken"))) << kept;
    }
}

// A file of secrets that holds something else is damaged, like one that does not parse: a spare that is whole stands
// in, and if there is none, the new guest keeps its password under keys of its own.
TEST_F(StartUpLoginTest, ANumberInPlaceOfAPasswordIsDamage) {
    const char* const first = R"({"data": {"_id": "first", "name": "Guest1", "token": "first-session"}})";
    queueReply(CREATE, first);
    queueReply(LOGIN, first);
    queueReply(LOGIN, WRONG_PASSWORD);
    queueReply(CREATE, NEW_USER);
    startUp();
    const std::string password = profile().getPassword();
    const std::string keys = Json::parse(plainRecord())["Tobrik V0.01"]["credentials"];
    Json damaged = Json::parse(mUserFolder.read("server/credentials.json"));
    // The right digits but the wrong type: "123456" becomes 123456. A guest's password is made of
    // digits alone, so stoi can read it.
    damaged[keys + "/password"] = std::stoi(password);
    const auto damage = [&](std::initializer_list<const char*> files) {
        mHost.reset();
        for (const char* file : files) {
            mUserFolder.write(file, damaged.dump());
        }
        launch(mServer.address());
    };

    damage({"server/credentials.json"});
    startUp();
    EXPECT_THAT(lastSent(LOGIN), testing::HasSubstr('"' + password + '"'));
    EXPECT_EQ(profile().getID(), "first");
    EXPECT_EQ(mUserFolder.read("server/credentials.json.broken"), damaged.dump());

    damage({"server/credentials.json", "server/credentials.json.spare"});
    startUp();
    EXPECT_EQ(profile().getID(), "new");
    EXPECT_EQ(mUserFolder.read("server/credentials.json.spare.broken"), damaged.dump());
    // Keys of its own keep the new password apart from whatever the damaged file holds under the
    // old ones.
    EXPECT_NE(Json::parse(plainRecord())["Tobrik V0.01"]["credentials"], keys);
}

/// An operation on the account, and the function that it calls.
struct AccountOperation {
    const char* name;
    const char* function;
    void (*operation)(const RequestCallback& done);
};

// Each puts another account in the record's place.
const AccountOperation TAKEOVERS[] = {
    {"NewGuest", CREATE, [](const RequestCallback& done) { ProfileManager::getInstance().createUser(done); }},
    {"LogInByName", LOGIN,
     [](const RequestCallback& done) { ProfileManager::getInstance().login("ada@cave.org", "digest", done); }},
    {"SocialLogIn", SOCIAL_LOGIN,
     [](const RequestCallback& done) { ProfileManager::getInstance().loginWithFacebook("fresh", done); }},
};

class GuestTakeoverTest : public StartUpLoginTest, public testing::WithParamInterface<AccountOperation> {};

TEST_P(GuestTakeoverTest, KeepsTheGuestAsideOrElseKeepsTheGuestAndItsSession) {
    const AccountOperation& takeover = GetParam();
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    const std::string password = profile().getPassword();
    // One reply for the attempt on the full disk and one for the attempt after it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        queueReply(takeover.function, R"({"data": {"_id": "other", "name": "Ada", "token": "other-session"}})");
    }

    {
        const FullDisk full;
        // The guest cannot be copied, so the takeover is given up and reported as having no
        // connection.
        EXPECT_EQ(outcomeOf(takeover.operation), Errors::NO_CONNECTION);
    }
    EXPECT_EQ(profile().getID(), "guest");
    // The session must go with the account: with other-session in use, the game would play the
    // guest's record on another account.
    EXPECT_EQ(ServerManager::getInstance().getToken(), "guest-session");

    EXPECT_EQ(outcomeOf(takeover.operation), 0);
    EXPECT_EQ(profile().getID(), "other");
    EXPECT_EQ(ServerManager::getInstance().getToken(), "other-session");
    EXPECT_THAT(
        filesHolding('"' + password + '"'),
        testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::StartsWith("credentials.json"))));
    putBack("Fenwold.json.replaced");
    EXPECT_EQ(profile().getID(), "guest");
    EXPECT_EQ(profile().getPassword(), password);

    // Once saved, the guest's credentials are kept as those of the record in use.
    profile().writeLocalData();
    launch(mServer.address());
    EXPECT_EQ(profile().getPassword(), password);
    EXPECT_THAT(plainRecord(), testing::Not(testing::HasSubstr("replaced")));
}

INSTANTIATE_TEST_SUITE_P(, GuestTakeoverTest, testing::ValuesIn(TAKEOVERS),
                         [](const auto& info) { return info.param.name; });

// Each keeps the account, and with it the session.
const AccountOperation REGISTRATIONS[] = {
    {"Register", "user/register",
     [](const RequestCallback& done) {
         ProfileManager::getInstance().registerUser("Ada", "ada@cave.org", "digest", done);
     }},
    {"SocialRegister", SOCIAL_REGISTER,
     [](const RequestCallback& done) { ProfileManager::getInstance().registerWithFacebook(done); }},
};

/// What stands for the `token` at the end of a reply's data.
struct UnusableToken {
    const char* name;
    // Text to put behind the last member of the reply, so it starts with a comma.
    std::string member;
};

// The transport's own tests have every kind of token that cannot be sent.
const UnusableToken UNUSABLE_TOKENS[] = {
    {"Empty", R"(, "token": "")"},
    {"LineBreak", R"(, "token": "t2\r\nX-Forged: 1")"},
    {"FarTooLong", R"(, "token": ")" + std::string(20'000, 'a') + '"'},
};

class UnusableSessionTest : public StartUpLoginTest,
                            public testing::WithParamInterface<std::tuple<AccountOperation, UnusableToken>> {};

TEST_P(UnusableSessionTest, IsRefusedAndTheGuestPlaysOnInItsOwnSession) {
    const auto& [operation, token] = GetParam();
    queueReply(CREATE, R"({"data": {"_id": "guest", "name": "Guest1", "token": "guest-session"}})");
    startUp();
    const std::string password = profile().getPassword();
    // Left open at the end: the row's member and the closing braces follow. With Empty the data
    // ends in , "token": ""}}.
    const std::string reply =
        R"({"data": {"_id": "other", "name": "Ada", "isRegistered": true, "fbId": "17", "fbToken": "issued")";
    queueReply(operation.function, reply + token.member + "}}");

    // The reply came and has an ID, but without a usable session none of it may be applied, not
    // the name and not the registration.
    EXPECT_EQ(outcomeOf(operation.operation), Errors::NO_CONNECTION);
    EXPECT_EQ(profile().getUserName(), "IDS_NOT_REGISTERED");
    EXPECT_FALSE(profile().isRegistered());
    // Any call will do to see which token goes out; with nothing queued it gets empty data, which
    // counts as success.
    EXPECT_EQ(outcomeOf([](const RequestCallback& done) { profile().call("shop/code", {{"code", "GIFT"}}, done); }), 0);
    EXPECT_EQ(mServer.calls().back().headers.at("X-Auth-Token"), "guest-session");

    launch(mServer.address());
    EXPECT_EQ(profile().getID(), "guest");
    EXPECT_EQ(profile().getPassword(), password);
}

// Joins the two names, as NewGuest and Empty make NewGuestEmpty, so that each combination has its
// own.
std::string unusableSessionName(const testing::TestParamInfo<UnusableSessionTest::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

// An account that takes the guest's place needs a session of its own; a registration keeps the one it has.
INSTANTIATE_TEST_SUITE_P(Takeover, UnusableSessionTest,
                         testing::Combine(testing::ValuesIn(TAKEOVERS),
                                          testing::Values(UnusableToken{"Missing", ""}, UNUSABLE_TOKENS[0],
                                                          UNUSABLE_TOKENS[1], UNUSABLE_TOKENS[2])),
                         unusableSessionName);
INSTANTIATE_TEST_SUITE_P(Registration, UnusableSessionTest,
                         testing::Combine(testing::ValuesIn(REGISTRATIONS), testing::ValuesIn(UNUSABLE_TOKENS)),
                         unusableSessionName);

enum class Fault { SERVER_DOWN, TIME_OUT, GARBLED_REPLY, NO_CONNECTION_CODE };

class FailedGuestTest : public StartUpLoginTest, public testing::WithParamInterface<Fault> {};

TEST_P(FailedGuestTest, LeavesTheAccountAsItWas) {
    // Sets up a registered and signed-in account without a request, so that whatever has changed
    // afterwards was changed by createUser.
    profile().setID("ada");
    profile().setUserName("Ada");
    profile().setRegistered(true);
    profile().setFacebookID("17");
    profile().setFacebookToken("issued");
    TinyFB::getInstance().setToken("fresh");
    switch (GetParam()) {
    case Fault::SERVER_DOWN: ServerManager::getInstance().setGameServerURL("http://127.0.0.1:1"); break;
    case Fault::TIME_OUT:
        // Shortened, as the test has to wait until it runs out; the server holds its replies back.
        Settings::get().requestTimeout = 0.02;
        mServer.holdBack(true);
        break;
    case Fault::GARBLED_REPLY:
        // The request for a guest may be sent again after a garbled reply. Each try needs such a
        // reply, or the next would get the empty data of an unfilled queue.
        for (int tries = 0; tries < Request::IO_RETRIES; ++tries) {
            queueReply(CREATE, GARBLED);
        }
        break;
    case Fault::NO_CONNECTION_CODE: queueReply(CREATE, R"({"error": {"code": 8}})"); break;
    }
    test::Listener<XEvent&> renamed;
    profile().addXEventListener(AuthenticationManager::CHANGE_USER_NAME_EVENT, renamed);

    EXPECT_EQ(outcomeOf([](const RequestCallback& done) { profile().createUser(done); }), Errors::NO_CONNECTION);
    // A failed attempt must not even show the new name for a moment.
    EXPECT_EQ(renamed.calls(), 0);
    EXPECT_EQ(profile().getUserName(), "Ada");
    EXPECT_TRUE(profile().isRegistered());
    EXPECT_EQ(profile().getFacebookID(), "17");
    EXPECT_EQ(profile().getFacebookToken(), "issued");
    // The sign-in belongs to the account that stays, so it must not be dropped before the guest is
    // there.
    EXPECT_EQ(TinyFB::getInstance().getToken(), "fresh");
    EXPECT_EQ(profile().getID(), "ada");
}

INSTANTIATE_TEST_SUITE_P(, FailedGuestTest,
                         testing::Values(Fault::SERVER_DOWN, Fault::TIME_OUT, Fault::GARBLED_REPLY,
                                         Fault::NO_CONNECTION_CODE));

TEST_F(StartUpLoginTest, AFieldOfTheWrongTypeKeepsWhatThePlayerHasAndTheFirstLevelStaysOpen) {
    queueReply(CREATE, NEW_USER);
    // The first reading of the goods, during the start-up. Its levels are texts, not booleans, so
    // they change nothing: level 1 stays closed although it says "true".
    queueReply("games/player", R"({"data": {"slots": ["medal-0", "x"], "levels": ["false", "true", "true", "false"],
        "resources": {"tomato": "5"}, "items": ["medal-0"]}})");
    queueReply("games/player", R"({"data": {"levels": [false, 1, null], "items": "medal-0"}})");
    // Opened by the game alone, so that there is something to lose.
    profile().unlockLevel(2, true);
    startUp();
    EXPECT_THAT(std::vector({profile().isLevelUnlocked(0), profile().isLevelUnlocked(1), profile().isLevelUnlocked(2),
                             profile().isLevelUnlocked(3)}),
                testing::ElementsAre(true, false, true, false));

    profile().updateResources();
    mHost->settle();
    // A false from the server does not close the first level, and the null leaves level 2 open.
    EXPECT_TRUE(profile().isLevelUnlocked(0));
    EXPECT_TRUE(profile().isLevelUnlocked(2));
    // A single text is no list of items, so the medal from the first reading stays.
    EXPECT_TRUE(profile().hasItem("medal-0"));
}

TEST_F(StartUpLoginTest, TakesWhatIsUsableFromTheServersConfigurationAndProfile) {
    // Merged into the launch's configuration: hp changes and up stays, the number 3 does not
    // displace the list of levels, and news is added.
    queueReply("config/data", R"({"data": {"hero": {"hp": 150}, "level": 3, "news": ["hello"]}})");
    queueReply(CREATE, NEW_USER);
    queueReply("games/player", R"({"data": {"slots": ["jetpack-0", "medal-0"], "levels": "all",
        "resources": {"tomato": "many", "mtx": 4}, "items": {"a": "b"}}})");
    profile().setSlot(0, "santa");
    startUp();

    EXPECT_EQ(ConfigManager::data("hero")["hp"], 150);
    EXPECT_EQ(ConfigManager::data("hero")["up"], 1400);
    EXPECT_EQ(ConfigManager::data("level").size(), 4);
    EXPECT_EQ(ConfigManager::data("news")[0], "hello");
    // santa is gone: the server's list is taken, but jetpack-0 names nothing in the shop and
    // leaves its slot empty.
    EXPECT_THAT(profile().getSlots(), testing::ElementsAre("", "medal"));
    EXPECT_TRUE(profile().isLevelUnlocked(0));
    EXPECT_EQ(profile().getResourceBundle().toObject().dump(), R"({"mtx":4})");
    EXPECT_TRUE(profile().getItems().empty());
}

} // namespace
} // namespace tobrik
