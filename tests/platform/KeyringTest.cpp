/*
 * Runs the credential store against no bus, a real keyring and a bus that does not answer. All
 * three cases use the same socket path, which the fixture puts into the environment: a test
 * decides what listens there, if anything. Stores are opened by owner name over a FileStorage in
 * the temporary folder, so the tests can read or prepare the JSON file behind them.
 */
#include "platform/posix/FileStorage.h"
#include "platform/secret/KeyringCredentialStore.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

namespace tobrik::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// Every test begins with a session bus address that leads nowhere, so none can reach the user's keyring.
class Keyring : public testing::Test {
protected:
    Keyring() { setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + mFolder.path("bus")).c_str(), 1); }

    // Each call builds a new store with its own SecretService, so a value read through a second
    // call has come from the file or the keyring and not from the memory of the store that wrote
    // it.
    KeyringCredentialStore open(const std::string& name, std::chrono::milliseconds patience = 30s) {
        return {mStorage.open(name, LocalStorage::Scope::SERVER), name, SecretService(patience)};
    }

    /// A bus and an unlocked keyring of the test's own, which end when the pipe is closed.
    auto startKeyring() {
        const std::string config = mFolder.write("bus.conf", fmt::format(R"(<busconfig>
            <listen>unix:path={}</listen>
            <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
            </busconfig>)",
                                                                         mFolder.path("bus")));
        // The loop waits until the default collection answers, and gives up if the daemon has
        // died. Only then does the ready file appear. After that cat blocks on the pipe, and its
        // end lets the script stop the daemon.
        const std::string script = mFolder.write("session.sh", R"(
            printf secret | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
            until dbus-send --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets/aliases/default \
                org.freedesktop.DBus.Properties.GetAll string:org.freedesktop.Secret.Collection >/dev/null 2>&1
            do kill -0 $! || exit; sleep 0.02; done
            echo yes >"$HOME/ready"
            cat
            kill $!
            wait)");
        // env -i keeps the user's session variables out. HOME is the temporary folder, so the
        // ready file lands where the loop below looks for it.
        const std::string command = fmt::format(
            "env -i PATH=\"$PATH\" HOME='{0}' XDG_RUNTIME_DIR='{0}' dbus-run-session --config-file='{1}' sh '{2}'",
            mFolder.path(), config, script);
        // The deleter closes the pipe and waits for the session to end. The "e" closes the pipe in
        // other programs that are started meanwhile, as a copy held there would keep cat waiting.
        std::unique_ptr<FILE, int (*)(FILE*)> session(popen(command.c_str(), "we"), pclose);
        for (int tries = 0; tries < 3000 && mFolder.read("ready").empty(); ++tries) {
            std::this_thread::sleep_for(10ms);
        }
        return session;
    }

    // The folder is declared before the storage that is built from its path, and so also outlives
    // it.
    TemporaryFolder mFolder;
    FileStorage mStorage{mFolder.path(), mFolder.path()};
};

TEST_F(Keyring, TakesOverFromTheFileAndKeepsOwnersApart) {
    // Nothing listens on the bus path yet, so the password goes into the file.
    ASSERT_TRUE(open("anna").write("password", "before"));
    EXPECT_EQ(open("anna").read("password").secret, "before");
    EXPECT_THAT(mFolder.read("anna.json"), HasSubstr("before"));

    // The session has to stay in scope, as the keyring ends with it.
    auto session = startKeyring();
    ASSERT_TRUE(open("anna").write("password", "grüße"));
    ASSERT_TRUE(open("anna").write("token", "short-lived"));
    ASSERT_TRUE(open("bert").write("password", "other"));
    ASSERT_TRUE(open("anna").write("token", std::nullopt));
    EXPECT_EQ(open("anna").read("password").secret, "grüße");
    EXPECT_EQ(open("bert").read("password").secret, "other");
    EXPECT_THAT(mFolder.read("anna.json"), AllOf(Not(HasSubstr("before")), Not(HasSubstr("grüße"))));

    // Asking the service directly shows that the keyring did answer and holds no token. A keyring
    // out of reach would give readable as false.
    const CredentialStore::Lookup removed = SecretService(30s).read({"anna", "token"});
    EXPECT_TRUE(removed.readable && !removed.secret);
}

TEST_F(Keyring, ThatHangsCostsOneShortWaitAndMakesNoSecretLookLost) {
    // The socket listens but no connection is accepted or answered, so a client can connect and
    // then waits for a reply until its patience runs out.
    const int deafBus = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    mFolder.path("bus").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(deafBus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(deafBus, 8), 0);
    // This entry records that the password lies in the keyring. It is what makes the password
    // unreadable below, while the token, which has no such entry, reads as simply absent.
    mFolder.write("anna.json", R"({"keyring:password": "anna"})");

    KeyringCredentialStore store = open("anna", 200ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.read("password").readable);
    EXPECT_TRUE(store.read("token").readable);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(store.write("token", "kept in the file"));
    }
    // If each of the 50 writes waited its 200 ms, they would take 10 seconds. The limit holds only
    // if the store stops asking after a failed wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(store.read("token").secret, "kept in the file");
}

} // namespace
} // namespace tobrik::test
