/*
 * Checks that a player's account and savings survive kills, damaged stores, full disks and missing
 * permissions. Each launch runs server and game together in a forked child, so the files in the
 * user folder are what carries an account from one launch to the next. A test usually starts by
 * saving up a known amount, then harms the files or restricts a child, and ends with a fresh child
 * that must log in and find that amount. Expectations that fail in a child reach the test through
 * its exit status.
 */
#include "app/Main.h"
#include "app/UserFolder.h"
#include "enums/Resources.h"
#include "game/profile/ProfileFixture.h"
#include "platform/Files.h"
#include "platform/base/Numbers.h"
#include "server/GameServer.h"
#include "system/ui/XUIManager.h"

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

// The record nests its fields under this key, so tests index the parsed file with it before they
// read or damage a login.
constexpr const char* CONTEXT = "Tobrik V0.01";
// Relative to the user folder. Each store has a `.spare` copy beside it, and a main copy found
// damaged is set aside as `.broken`.
constexpr const char* RECORD = "server/Fenwold.json";
constexpr const char* CREDENTIALS = "server/credentials.json";
constexpr const char* PASSWORD = "0123456789abcdef0123456789abcdef";
constexpr int SAVINGS = 700; // tomatoes, by which the tests know their player's account

/// Runs each launch of the game in a process of its own, which can be killed or restricted. The test's process starts
/// no thread, or it could not fork.
class DurabilityTest : public ProfileFixture {
protected:
    /// The process ends as if it were killed: nothing is closed or saved on the way out.
    static pid_t spawn(const std::function<void()>& body) {
        // Output still buffered at the fork would be copied into the child and printed twice, as
        // the child flushes too.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            body();
            std::fflush(nullptr);
            // `_exit` skips static destructors and exit handlers. The status is all that the child
            // passes back; its changes to members stay in its own copy of memory.
            _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        return child;
    }

    // Returns the raw wait status: 0 for a clean exit, 256 for an exit with 1, and the signal's
    // number for a kill without a core dump. The initial -1 matches none of these, so a failed
    // wait cannot pass as success.
    static int waitFor(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    static void inChild(const std::function<void()>& body) { EXPECT_EQ(waitFor(spawn(body)), 0); }

    // The server comes first because the game is launched with its address.
    void launchProfile() {
        mServer.emplace(server::ServerOptions{.database = mUser.database(), .hashCost = server::HashCost::MINIMAL});
        launch(mServer->address());
    }

    /// Launches the profile, logs it in, and goes on with `body`.
    void session(const std::function<void()>& body) {
        inChild([&] {
            launchProfile();
            startUp();
            // A failed assertion leaves only this lambda. `body` is then skipped, and the child
            // exits with a failure that `inChild` reports.
            ASSERT_TRUE(profile().isLoggedIn());
            body();
        });
    }

    // Starts the full interface instead of the profile alone, and counts as started once the shop
    // button exists. It does not require a login, so it also suits starts where none is possible.
    void startWholeGame() {
        mHost.emplace(HostOptions{.userFolder = mUserFolder.path()});
        mHost->setRasterizing(false);
        mMain = make<Main>(mUser, server::HashCost::MINIMAL);
        ASSERT_TRUE(mHost->runUntil([] { return XUIManager::getInstance().find("uiBtShop") != nullptr; }))
            << mHost->application().failure;
        mHost->settle();
    }

    static int tomatoes() { return toInt(profile().getResource(Resources::TOMATO)); }

    void earn(int amount) {
        const Json delta{{Resources::TOMATO, amount}, {Resources::MTX, 0}};
        EXPECT_EQ(outcomeOf([&](auto& done) { profile().call("games/delta", delta, done); }), 0);
    }

    // Earns only the difference, so the account ends at the same sum whatever it held: with 150
    // tomatoes it earns 550. Settling lets pending work finish before the child ends without
    // saving.
    void saveUp() {
        earn(SAVINGS - tomatoes());
        profile().updateResources();
        mHost->settle();
    }

    // Reads the amount in a new process, so nothing left in memory by an earlier launch can
    // satisfy it.
    void expectSavings() {
        session([] { EXPECT_EQ(tomatoes(), SAVINGS); });
    }

    void setWritable(bool writable) {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        for (const auto& entry : fs::recursive_directory_iterator(mUserFolder.path())) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
        // The recursive iterator does not yield the folder it starts from, whose own mode decides
        // whether entries can be created, renamed or removed in it.
        fs::permissions(mUserFolder.path(), fs::perms::owner_write, change);
    }

    /// Without its capabilities, even root has to heed a file's mode.
    static void dropPrivileges() {
        // Version 3 takes two 32-bit data blocks, and process ID 0 means the caller. All sets
        // become empty and cannot be regained, so this belongs in a child.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
    }

    static void fillDisk() {
        // A write beyond the size limit raises this signal, which ends the process by default.
        // Ignored, it lets the write fail with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both zero, so no regular file can take a byte, though files can
        // still be created or truncated. The limit ends with the child.
        const rlimit nothing{};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nothing), 0);
    }

    // The base class is constructed first, so its folder already exists here. The members below
    // are filled in the children; the test's own copies stay empty.
    const UserFolder mUser{mUserFolder.path()};
    std::optional<server::GameServer> mServer;
    Ref<Main> mMain;
};

TEST_F(DurabilityTest, AKillAtAnyMomentLosesNothingThatWasConfirmed) {
    constexpr int KILLS = 20;
    constexpr std::chrono::microseconds STAGGER{1300};
    // An ordinary variable would be copied by the fork. This shared page starts at zero and keeps
    // what the child wrote after the child is killed.
    void* const shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const std::atomic_ref confirmed(*static_cast<int*>(shared));

    // The first kills hit the first start; the later ones wait for a payment, and hit those and the logins.
    for (int round = 0; round < KILLS; ++round) {
        SCOPED_TRACE(round);
        const pid_t game = spawn([&] {
            launchProfile();
            startUp();
            // Counts the balance rather than the payments: a child that starts with 41 tomatoes
            // stores 42 after its first one.
            for (int amount = tomatoes() + 1; !HasFailure(); ++amount) {
                earn(1);
                // Must follow the payment. A kill between the two leaves the account one tomato
                // ahead of `confirmed`, which is why the check below accepts more but not less.
                confirmed = amount;
                profile().login(profile().getLoginUserName(), profile().getPassword());
            }
        });
        // Rounds 10 to 19 wait here until this round's child has confirmed a payment; earlier
        // rounds skip the loop.
        for (const int before = confirmed; round >= KILLS / 2 && confirmed == before;) {
            // Zero means that the child still runs. If it ended by itself, the test stops here
            // instead of waiting forever.
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
            std::this_thread::sleep_for(STAGGER);
        }
        // The delay grows with the square of the round: none in round 0, 1.3 ms in round 1, 130 ms
        // in round 10 and about 469 ms in round 19.
        std::this_thread::sleep_for(round * round * STAGGER);
        ::kill(game, SIGKILL);
        // A child that had ended by itself before the kill would give a different status.
        EXPECT_EQ(waitFor(game), SIGKILL);
        if (confirmed > 0) {
            session([&] { EXPECT_GE(tomatoes(), confirmed); });
        }
    }
}

// The server, the credentials and the record are written in this order. The player knows the password that was typed.
TEST_F(DurabilityTest, AKillBetweenTheWritesOfAChangeOfAccountLeavesItWithinReach) {
    // Imitates a kill between two writes without having to time one: the change runs to its end,
    // then the files named in `unwritten` get their old content back. Only the server and the
    // files not named keep the change.
    const auto killedBefore = [&](std::initializer_list<const char*> unwritten, const std::function<void()>& change) {
        session([&] {
            StringMap<std::string> before;
            for (const char* file : unwritten) {
                before[file] = mUserFolder.read(file);
            }
            change();
            // Everything must be written before the old content goes back, or a late write would
            // replace it.
            mHost->settle();
            for (const auto& [file, content] : before) {
                mUserFolder.write(file, content);
            }
        });
        // The session first logs in by itself from the mismatched files; only then does the player
        // log in by hand.
        session([&] {
            EXPECT_EQ(outcomeOf([](auto& done) { profile().login("Ada", PASSWORD, done); }), 0);
            EXPECT_EQ(tomatoes(), SAVINGS);
        });
    };
    session([&] { saveUp(); });
    killedBefore({CREDENTIALS, RECORD}, [] { profile().registerUser("Ada", "ada@cave.org", PASSWORD); });
    killedBefore({RECORD}, [] { profile().createUser(); });
    // The check before left Ada logged in. A completed change to a new guest makes the login below
    // a real change of account.
    session([&] { EXPECT_EQ(outcomeOf([](auto& done) { profile().createUser(done); }), 0); });
    killedBefore({RECORD}, [] { profile().login("Ada", PASSWORD); });
}

TEST_F(DurabilityTest, AGuestOutlastsADamagedOrLostStore) {
    session([&] { saveUp(); });
    for (const char* store : {RECORD, CREDENTIALS}) {
        SCOPED_TRACE(store);
        // Cut short, empty, or 99 zero bytes. The list is built before the loop, so the cut is
        // taken from the intact file. Nothing is restored between the cases: each relies on the
        // session before it having repaired the store.
        for (const std::string& damage : {mUserFolder.read(store).substr(0, 20), std::string(), std::string(99, 0)}) {
            mUserFolder.write(store, damage);
            expectSavings();
        }
        fs::remove(mUserFolder.path(store));
        expectSavings();
    }
}

/// What a main copy is given in place of its login, in a form that reads well, while its spare stays whole.
struct LostLogin {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* store;
    // `keys` is the record's `credentials` value, the prefix of its entries in the credentials
    // store. The password is under `keys + "/password"`, while `keys + "0"` points to entries that
    // are not there.
    void (*damage)(Json& data, const std::string& keys);
};

const LostLogin LOST_LOGINS[] = {
    {"EmptyRecordStore", RECORD, [](Json& data, const std::string&) { data = Json::object(); }},
    {"LoginNameNull", RECORD, [](Json& data, const std::string&) { data[CONTEXT]["userLoginName"] = nullptr; }},
    {"LoginNameEmpty", RECORD, [](Json& data, const std::string&) { data[CONTEXT]["userLoginName"] = ""; }},
    {"CredentialsNotStored", RECORD,
     [](Json& data, const std::string& keys) { data[CONTEXT]["credentials"] = keys + "0"; }},
    {"EmptyCredentialsStore", CREDENTIALS, [](Json& data, const std::string&) { data = Json::object(); }},
    {"PasswordEmpty", CREDENTIALS, [](Json& data, const std::string& keys) { data[keys + "/password"] = ""; }},
};

class LostLoginTest : public DurabilityTest, public testing::WithParamInterface<LostLogin> {};

// No save takes a login away, so a main copy that has less of it than its spare is damaged, however well it reads.
TEST_P(LostLoginTest, TheSpareOfAMainCopyThatLostTheLoginStandsIn) {
    session([&] { saveUp(); });
    // Read before the damage, as the reference for the checks below and the source of the prefix.
    const Json whole = Json::parse(mUserFolder.read(RECORD))[CONTEXT];
    Json damaged = Json::parse(mUserFolder.read(GetParam().store));
    GetParam().damage(damaged, whole["credentials"]);
    mUserFolder.write(GetParam().store, damaged.dump());

    expectSavings();
    const Json record = Json::parse(mUserFolder.read(RECORD))[CONTEXT];
    EXPECT_EQ(record["userID"], whole["userID"]);
    EXPECT_EQ(record["userLoginName"], whole["userLoginName"]);
    // The damaged copy is kept byte for byte, not merely replaced by the spare.
    EXPECT_EQ(mUserFolder.read(std::string(GetParam().store) + ".broken"), damaged.dump());
    EXPECT_FALSE(fs::exists(mUserFolder.path(RECORD) + ".replaced")) << "no guest has taken the account's place";
}

INSTANTIATE_TEST_SUITE_P(, LostLoginTest, testing::ValuesIn(LOST_LOGINS),
                         [](const auto& info) { return info.param.name; });

TEST_F(DurabilityTest, AGuestWhosePasswordWasRefusedAtFirstIsSavedLater) {
    inChild([&] {
        launchProfile();
        // Locked only while the game starts, so the guest is made while its password cannot be
        // stored. The later save has to store it, or the next process could not log in.
        mHost->credentials().locked = true;
        startUp();
        mHost->credentials().locked = false;
        saveUp();
    });
    expectSavings();
}

TEST_F(DurabilityTest, TheGameStartsOnAFullDisk) {
    const auto startOnFullDisk = [&] {
        fillDisk();
        startWholeGame();
    };
    // The folder holds no save yet, so this is a first start that can store nothing. The second
    // full-disk start below has savings to load, and the last session shows that it did not harm
    // them.
    inChild(startOnFullDisk);
    session([&] { saveUp(); });
    inChild([&] {
        startOnFullDisk();
        EXPECT_EQ(tomatoes(), SAVINGS);
    });
    expectSavings();
}

TEST_F(DurabilityTest, ADiskThatFillsUpMakesTheServerConfirmNothing) {
    session([&] {
        saveUp();
        // The server runs in this same process, so its database is under the limit too. Each of
        // the three requests must then report a failure.
        fillDisk();
        EXPECT_NE(outcomeOf([](auto& done) { profile().call("games/unlock", {{"level", 1}}, done); }), 0);
        EXPECT_NE(outcomeOf([](auto& done) { profile().registerUser("Ada", "ada@cave.org", PASSWORD, done); }), 0);
        EXPECT_NE(outcomeOf([](auto& done) { profile().createUser(done); }), 0);
    });
    expectSavings();
}

TEST_F(DurabilityTest, TheGameStartsInAReadOnlyFolder) {
    session([&] { saveUp(); });
    mUserFolder.write(RECORD, "damaged, and now it cannot even be set aside");
    setWritable(false);
    inChild([&] {
        dropPrivileges();
        // Proves that the restriction works. Were the folder still writable, the rest would pass
        // without testing anything.
        ASSERT_FALSE(platform::writeFile(mUserFolder.path("probe"), ""));
        startWholeGame();
        EXPECT_EQ(tomatoes(), SAVINGS);
    });
    setWritable(true);
    expectSavings();
}

// What the game may not open or write is no damage: it stays as it is, and the game plays without saving and says so.
TEST_F(DurabilityTest, AStoreThatTheGameMayNotUseIsLeftAsItIsAndSaidOnce) {
    const std::string folder = mUserFolder.path("server");
    const std::string moved = mUserFolder.path("moved");
    // Pairs the reason expected in the message with a function that sets up the obstacle on `true`
    // and removes it on `false`.
    const std::pair<std::string, std::function<void(bool)>> cases[] = {
        {"cannot read " + mUserFolder.path(RECORD) + ": Permission denied",
         [&](bool block) {
             fs::permissions(mUserFolder.path(RECORD), fs::perms::owner_write | fs::perms::owner_read,
                             block ? fs::perm_options::remove : fs::perm_options::add);
         }},
        {"cannot read " + mUserFolder.path(RECORD) + ": Not a directory",
         [&](bool block) {
             if (block) {
                 fs::rename(folder, moved);
                 mUserFolder.write("server", "a file");
             } else {
                 // The file must go first, as a directory cannot be renamed over a file.
                 fs::remove(folder);
                 fs::rename(moved, folder);
             }
         }},
        {"cannot write " + mUserFolder.path(RECORD) + ": Permission denied",
         [&](bool block) {
             fs::permissions(folder, fs::perms::owner_write, block ? fs::perm_options::remove : fs::perm_options::add);
         }},
    };
    session([&] { saveUp(); });
    for (const auto& [reason, block] : cases) {
        SCOPED_TRACE(reason);
        block(true);
        inChild([&] {
            dropPrivileges();
            launchProfile();
            startUp();
            // A further attempt to save, which must not repeat the message.
            profile().writeLocalData();
            EXPECT_THAT(mHost->application().traceLines,
                        testing::Contains("[APP] Playing without saving: " + reason).Times(1));
            // The check above counts one exact line; this one also rules out a second message with
            // another reason.
            EXPECT_THAT(mHost->application().traceLines,
                        testing::Contains(testing::HasSubstr("Playing without saving")).Times(1));
        });
        // Undone before the checks, because in the second case the store is in the moved folder
        // until then.
        block(false);
        EXPECT_FALSE(fs::exists(mUserFolder.path(RECORD) + ".broken"));
        expectSavings();
    }
}

// A save that may not be opened, unlike one that is lost, may hold an account: the game plays on without logging in,
// and makes no guest that would be thrown away with all that it earned. Nor does it write a copy that would stand in
// for the save at the next start.
TEST_F(DurabilityTest, ASaveThatMayNotBeOpenedIsNoEmptyOne) {
    const std::string record = mUserFolder.path(RECORD);
    const std::string credentials = mUserFolder.path(CREDENTIALS);
    const struct {
        const char* name;
        std::vector<std::string> files;
        std::optional<std::string> main = std::nullopt; ///< what the record's main copy becomes; empty: it is lost
    } cases[] = {
        {"record", {record, record + ".spare"}},
        {"credentials", {credentials, credentials + ".spare"}},
        {"both", {record, record + ".spare", credentials, credentials + ".spare"}},
        {"the record's spare, with its main copy lost", {record + ".spare"}, ""},
        {"the record's spare, with its main copy emptied", {record + ".spare"}, "{}"},
    };
    session([&] { saveUp(); });
    // Each case needs the spares to exist, since changing the mode of a missing file throws. The
    // session at the end of the previous case leaves them in place.
    for (const auto& [name, files, main] : cases) {
        SCOPED_TRACE(name);
        const auto setReadable = [&](bool readable) {
            for (const std::string& file : files) {
                fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write,
                                readable ? fs::perm_options::add : fs::perm_options::remove);
            }
        };
        if (main && main->empty()) {
            fs::remove(record);
        } else if (main) {
            mUserFolder.write(RECORD, *main);
        }
        setReadable(false);
        // The second start would reveal anything that the first one left behind and that could be
        // taken for a save.
        for (int start = 0; start < 2; ++start) {
            inChild([&] {
                dropPrivileges();
                startWholeGame();
                EXPECT_FALSE(profile().isLoggedIn());
                EXPECT_THAT(mHost->application().traceLines, testing::Not(testing::Contains("[APP] Create new user")));
            });
        }
        setReadable(true);
        expectSavings();
        // Expected just for the `{}` case: a main copy left alone or removed gives nothing to set
        // aside. Removing it afterwards keeps it out of the next case.
        EXPECT_EQ(fs::exists(record + ".broken"), main && !main->empty()) << "the copy that lost the login";
        fs::remove(record + ".broken");
    }
}

TEST_F(DurabilityTest, AnUnwritableDatabaseDoesNotCostTheGuest) {
    session([&] { saveUp(); });
    // Replaces the whole mode, leaving read access for the owner alone. The server cannot write,
    // so the start must finish without a login and without giving up the stored one.
    fs::permissions(mUser.database(), fs::perms::owner_read);
    inChild([&] {
        dropPrivileges();
        startWholeGame();
        EXPECT_FALSE(profile().isLoggedIn());
    });
    setWritable(true);
    expectSavings();
}

} // namespace
} // namespace tobrik::test
