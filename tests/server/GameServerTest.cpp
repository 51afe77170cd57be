#include "server/GameServer.h"

#include "enums/Errors.h"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <linux/capability.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

namespace tobrik::server {
namespace {

using namespace Errors;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

/// Headers of a request body.
std::string announced(std::size_t length) {
    return fmt::format("Content-Length: {}\r\n", length);
}

constexpr std::string_view CHUNKED = "Transfer-Encoding: chunked\r\n";

/// For its lifetime, this thread, and any that it starts, may read only the files that their modes let it read, as if
/// it did not run as root.
class WithoutRightsToEveryFile final {
public:
    WithoutRightsToEveryFile() {
        EXPECT_EQ(syscall(SYS_capget, &mHeader, mHeld), 0);
        __user_cap_data_struct lessened[2] = {mHeld[0], mHeld[1]};
        lessened[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        EXPECT_EQ(syscall(SYS_capset, &mHeader, lessened), 0);
    }
    ~WithoutRightsToEveryFile() { syscall(SYS_capset, &mHeader, mHeld); }
    WithoutRightsToEveryFile(const WithoutRightsToEveryFile&) = delete;
    WithoutRightsToEveryFile& operator=(const WithoutRightsToEveryFile&) = delete;

private:
    __user_cap_header_struct mHeader{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct mHeld[2]{};
};

class GameServerTest : public testing::Test {
protected:
    /// A call with its body as text, and the code that it must give.
    struct Step {
        const char* function;
        std::string_view body;
        int code;
    };

    GameServerTest() {
        std::filesystem::create_directories(mFolder);
        restart();
        becomeNewGuest();
    }

    ~GameServerTest() override {
        mServer.reset();
        std::filesystem::remove_all(mFolder);
    }

    void restart() {
        mServer.emplace(mOptions);
        mAddress = mServer->address();
    }

    /// The reply's body. Like the game, it sends each request with a key of its own unless it is given one, and the
    /// reply must name the key if the server can keep it; a tracing id that goes with it is no concern of the server.
    json post(const std::string& function, std::string_view body, std::string key = "") const {
        if (key.empty()) {
            key = fmt::format("{:032x}", mKeys++);
        }
        const httplib::Headers headers{
            {"X-Auth-Token", mToken}, {"X-Version", mVersion}, {"Idempotency-Key", key}, {"X-Request-Id", key}};
        const auto reply =
            httplib::Client(mAddress).Post("/api/" + function, headers, std::string(body), "application/json");
        EXPECT_TRUE(reply && reply->status == 200) << function;
        EXPECT_EQ(reply ? reply->get_header_value("Idempotency-Kept") : "", key.size() <= 64 ? key : "") << function;
        EXPECT_FALSE(reply && (reply->has_header("X-Request-Id") || reply->has_header("Idempotency-Key"))) << function;
        return reply ? json::parse(reply->body) : json();
    }

    json dataOf(const std::string& function, const json& params = json::object()) const {
        return post(function, params.dump()).at("data");
    }

    void expectCodes(std::initializer_list<Step> steps) const {
        for (const Step& step : steps) {
            EXPECT_EQ(post(step.function, step.body).value("/error/code"_json_pointer, DEFAULT), step.code)
                << step.function << ' ' << step.body.substr(0, 100);
        }
    }

    struct Flood {
        json reply;           ///< the body; null if the server closed the connection first
        std::size_t sent = 0; ///< bytes of blanks
    };

    std::string head(const std::string& path, std::string_view headers) const {
        return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Auth-Token: {}\r\nX-Version: {}\r\n"
                           "Content-Type: application/json\r\n{}\r\n",
                           path, mToken, mVersion, headers);
    }

    /// A connection of our own to the server, for requests that the game would never send.
    class Connection final {
    public:
        explicit Connection(const std::string& address) : mSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
            // A server that neither reads nor closes holds a piece up for this long.
            constexpr timeval PATIENCE{.tv_sec = 5, .tv_usec = 0};
            setsockopt(mSocket, SOL_SOCKET, SO_SNDTIMEO, &PATIENCE, sizeof PATIENCE);
            setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
            const sockaddr_in server{.sin_family = AF_INET,
                                     .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                                     .sin_addr = {htonl(INADDR_LOOPBACK)},
                                     .sin_zero = {}};
            EXPECT_EQ(connect(mSocket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        }
        ~Connection() { close(mSocket); }
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;

        /// Whether all of it went out.
        bool send(std::string_view data) const {
            return ::send(mSocket, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
        }

        void endSending() const { shutdown(mSocket, SHUT_WR); }

        /// The body of the reply, read to the end of the connection; null if there was no JSON.
        json reply() const {
            std::string reply;
            char piece[4096];
            for (ssize_t got = 0; (got = recv(mSocket, piece, sizeof piece, 0)) > 0;) {
                reply.append(piece, got);
            }
            const std::size_t body = reply.find("\r\n\r\n");
            const json parsed =
                body == std::string::npos ? json() : json::parse(reply.substr(body + 4), nullptr, false);
            return parsed.is_discarded() ? json() : parsed;
        }

        /// Whether the server closes the connection within the time.
        bool closesWithin(std::chrono::milliseconds time) const {
            pollfd waiting{.fd = mSocket, .events = POLLIN, .revents = 0};
            char byte = 0;
            return poll(&waiting, 1, static_cast<int>(time.count())) == 1 &&
                   (recv(mSocket, &byte, 1, MSG_DONTWAIT) == 0 || errno == ECONNRESET);
        }

        int socket() const { return mSocket; }

    private:
        const int mSocket;
    };

    /// A whole request, such as the game would send.
    std::string request(const std::string& function, std::string_view body) const {
        return head("/api/" + function, announced(body.size())) + std::string(body);
    }

    /// What the server answered on a connection of our own to a request that begins with `head` and goes on with
    /// `size` bytes of `filler`, again and again, as many as the server takes. A client that ends its side of the
    /// connection then ends the body, if the server would read to the end.
    Flood flood(const std::string& head, std::size_t size, bool thenEnd = false, std::string_view filler = " ") const {
        // One buffer for all pieces, since the sanitizer would hold on to every freed one for a while.
        std::string pieces;
        while (pieces.size() < 64 * 1024) {
            pieces += filler;
        }
        const Connection connection(mAddress);
        EXPECT_TRUE(connection.send(head));
        Flood flood;
        while (flood.sent < size) {
            const std::size_t at = flood.sent % pieces.size();
            const ssize_t sent = ::send(connection.socket(), pieces.data() + at,
                                        std::min(pieces.size() - at, size - flood.sent), MSG_NOSIGNAL);
            if (sent <= 0) {
                break;
            }
            flood.sent += sent;
        }
        if (thenEnd) {
            connection.endSending();
        }
        flood.reply = connection.reply();
        return flood;
    }

    /// How far the peak of our resident memory grew while `act` ran.
    template <typename Act>
    static std::size_t peakGrowthOf(const Act& act) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        act();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        return (after.ru_maxrss - before.ru_maxrss) * 1024;
    }

    /// Starts the standalone server on our database, with a limit to the size of the files that it writes, and sends
    /// the calls to it. It is stopped with us at the latest.
    pid_t startProgram(rlim_t fileSizeLimit) {
        const std::string program = TOBRIK_SERVER_PROGRAM;
        const std::string database = mOptions.database;
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_DFL); // as a shell would start it, whatever we ignore
            execl(program.c_str(), program.c_str(), "--db", database.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        close(output[1]);
        char line[64]{};
        EXPECT_GT(read(output[0], line, sizeof line - 1), 0) << program << " did not start";
        close(output[0]);
        mAddress = std::string(line, std::strcspn(line, "\n"));
        return child;
    }

    void becomeNewGuest() {
        mGuest = dataOf("user/create", {{"password", "0004711"}});
        mToken = mGuest.at("token");
    }

    json funds() const { return dataOf("games/player").at("resources"); }
    static json funds(int tomato, int mtx) { return {{"tomato", tomato}, {"mtx", mtx}}; }

    void setFunds(int tomato, int mtx) const {
        const json held = funds();
        dataOf("games/delta", funds(tomato - held["tomato"].get<int>(), mtx - held["mtx"].get<int>()));
    }

    const std::filesystem::path mFolder = testing::TempDir() + "tobrik-server-" + std::to_string(getpid());
    ServerOptions mOptions{
        .database = mFolder / "game.db", .codes = mFolder / "codes.json", .hashCost = HashCost::MINIMAL};
    std::optional<GameServer> mServer;
    std::string mAddress; // of the server that the calls go to
    mutable std::atomic<int> mKeys = 0;
    json mGuest;
    std::string mToken;
    std::string mVersion = "1.07";
};

TEST_F(GameServerTest, AGuestAndItsTokenOutlastARestartAndNoSecretIsStored) {
    setFunds(77, 5);
    restart();
    EXPECT_EQ(funds(), funds(77, 5));
    const json login = dataOf("user/login", {{"emailOrName", mGuest["name"]}, {"password", "0004711"}});
    EXPECT_EQ(login["_id"], mGuest["_id"]);
    EXPECT_EQ(login["isRegistered"], false);

    mServer.reset();
    const std::string stored = contentsOf(mOptions.database);
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    EXPECT_THAT(stored, Not(HasSubstr("0004711")));
    EXPECT_THAT(stored, Not(HasSubstr(mToken)));
}

TEST_F(GameServerTest, NamesAndAddressesAreTakenInAnyLetterCase) {
    expectCodes({
        {"user/register", R"({"username": "Jürgen", "email": "j@cave.de", "password": "a"})", DEFAULT},
        {"user/register", R"({"username": "Other", "email": "o@cave.de", "password": "b"})", USER_ALREADY_EXISTS},
        {"user/login", R"({"emailOrName": "J@Cave.DE", "password": "a"})", DEFAULT},
        {"user/login", R"({"emailOrName": "JÜRGEN", "password": "a"})", DEFAULT},
        {"user/login", R"({"emailOrName": "Jürgen", "password": "0004711"})", WRONG_CREDENTIALS},
        {"user/login", R"({"emailOrName": "' OR 1 --", "password": "a"})", WRONG_CREDENTIALS},
    });
    becomeNewGuest();
    expectCodes({
        {"user/register", R"({"username": "JÜRGEN", "email": "x@cave.de", "password": "a"})", USER_ALREADY_EXISTS},
        {"user/register", R"({"username": "Xaver", "email": "J@CAVE.DE", "password": "a"})", USER_ALREADY_EXISTS},
        {"user/register", R"({"username": "j@cave.de", "email": "x@cave.de", "password": "a"})", USER_ALREADY_EXISTS},
        {"user/register", R"({"username": "ää", "email": "x@cave.de", "password": "a"})", WRONG_PARAMS},
        {"user/register", R"({"username": "Xaver", "email": "cave.de", "password": "a"})", WRONG_PARAMS},
        {"user/register", R"({"username": "ääääääääääääääääääää", "email": "x@cave.de", "password": "a"})", DEFAULT},
    });
}

TEST_F(GameServerTest, BadRequestsAreRefusedAndChangeNothing) {
    const json before = dataOf("games/player");
    expectCodes({
        {"games/nothing", "{}", ENTITY_NOT_FOUND},
        {"../Elsewhere", "{}", ENTITY_NOT_FOUND},
        {"games/start", "", WRONG_PARAMS},
        {"games/start", "[]", WRONG_PARAMS},
        {"games/start", R"({"a":)" + std::string(4000, '[') + std::string(4000, ']') + R"(,"b":1})", WRONG_PARAMS},
        {"user/create", R"({"password": 4711})", WRONG_PARAMS},
        {"user/create", "{\"password\": \"\xFF\"}", WRONG_PARAMS},
        {"games/delta", R"({"tomato": 1})", WRONG_PARAMS},
        {"games/delta", R"({"tomato": 0.5, "mtx": 0})", WRONG_PARAMS},
        {"games/delta", R"({"tomato": 1e30, "mtx": 0})", WRONG_PARAMS},
        {"games/delta", R"({"tomato": 5, "mtx": -999})", NOT_ENOUGH_RESOURCES},
        {"games/delta", R"({"tomato": 0.0, "mtx": 0, "bulbfly": 3})", DEFAULT},
        {"games/crashed", R"({"score": -1, "level": 0})", WRONG_PARAMS},
        {"games/crashed", R"({"score": 1, "level": 4})", WRONG_PARAMS},
        {"scores/list", R"({"from": 5, "to": 0, "level": 0, "friends": false})", WRONG_PARAMS},
        {"scores/list", R"({"from": 0, "to": 5, "level": 0, "friends": 1})", WRONG_PARAMS},
        {"shop/equip", R"({"name": "", "level": 0, "slot": 2})", WRONG_PARAMS},
        {"user/facebook/login", R"({"token": "t"})", INVALID_FB_TOKEN},
        {"user/facebook/register", R"({"token": null})", INVALID_FB_TOKEN},
    });
    EXPECT_EQ(dataOf("games/player"), before);
}

TEST_F(GameServerTest, ABodyIsReadUpToTheLimitAndOnlyWithItsLengthAnnounced) {
    constexpr std::size_t LIMIT_BYTES = 8192;
    const std::string payment = R"({"tomato": 1, "mtx": 0})";
    const json done = R"({"data": {}})"_json;
    const struct {
        const char* what;
        std::string headers;
        std::string body; // before the blanks
        std::size_t blanks;
        bool thenEnd;
        json reply; // null for a refusal that the client need not hear: rather than read on, the server closes
    } cases[] = {
        {"up to the limit", announced(LIMIT_BYTES), payment, LIMIT_BYTES - payment.size(), false, done},
        {"beyond the limit", announced(LIMIT_BYTES + 1), payment, LIMIT_BYTES + 1 - payment.size(), false, nullptr},
        {"chunked", std::string(CHUNKED), fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", payment.size(), payment), 0, false,
         nullptr},
        {"of no length, up to the end", "", payment, 0, true, nullptr},
    };
    for (const auto& [what, headers, body, blanks, thenEnd, reply] : cases) {
        SCOPED_TRACE(what);
        setFunds(0, 0);
        const json got = flood(head("/api/games/delta", headers) + body, blanks, thenEnd).reply;
        if (reply.is_null()) {
            EXPECT_TRUE(got.is_null() || got == R"({"error": {"code": 1}})"_json) << got;
        } else {
            EXPECT_EQ(got, reply);
        }
        EXPECT_EQ(funds(), funds(reply == done ? 1 : 0, 0));
    }
}

TEST_F(GameServerTest, ARequestFarBeyondTheLimitIsRefusedUnread) {
    constexpr std::size_t HUGE_BYTES = 64 << 20;
    constexpr std::size_t SMALL_BYTES = HUGE_BYTES / 4;
    const struct {
        const char* what;
        std::string headers;
        std::string start; // of the body, before the blanks
    } floods[] = {
        {"announced", announced(HUGE_BYTES), ""},
        {"chunked", std::string(CHUNKED), fmt::format("{:x}\r\n", HUGE_BYTES)},
        {"in a chunk-size line", std::string(CHUNKED), "1;"},
        {"in a trailer", std::string(CHUNKED), "0\r\nX-Pad: "},
    };
    setFunds(0, 0);
    for (const char* path : {"/api/games/delta", "/api/games/nothing", "/elsewhere"}) {
        for (const auto& [what, headers, start] : floods) {
            SCOPED_TRACE(fmt::format("{} {}", path, what));
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            const Flood flooded = flood(head(path, headers) + start, HUGE_BYTES);
            rusage after{};
            getrusage(RUSAGE_SELF, &after);

            EXPECT_LT(flooded.sent, SMALL_BYTES);
            EXPECT_LT((after.ru_maxrss - before.ru_maxrss) * 1024, SMALL_BYTES) << "peak of resident memory grew";
            if (!flooded.reply.is_null()) {
                EXPECT_NE(flooded.reply.value("/error/code"_json_pointer, DEFAULT), DEFAULT);
            }
        }
    }
    EXPECT_EQ(funds(), funds(0, 0));
}

TEST_F(GameServerTest, AHeadBeyondTheLimitIsRefusedUnreadAndTheNextCallIsAnswered) {
    constexpr std::size_t HUGE_BYTES = 64 << 20;
    constexpr std::size_t SMALL_BYTES = 16 << 20;
    const std::string manyHeaders = "X-Pad: " + std::string(8 * 1024 - 9, 'x') + "\r\n";
    const struct {
        const char* what;
        std::string start;
        std::string_view filler;
    } floods[] = {
        {"request line", "POST /api/games/delta?", "x"},
        {"header line", "POST /api/games/delta HTTP/1.1\r\nX-Pad: ", "x"},
        {"headers of 8 KB", "POST /api/games/delta HTTP/1.1\r\n", manyHeaders},
    };
    setFunds(0, 0);
    for (const auto& [what, start, filler] : floods) {
        SCOPED_TRACE(what);
        Flood flooded;
        EXPECT_LT(peakGrowthOf([&] { flooded = flood(start, HUGE_BYTES, false, filler); }), SMALL_BYTES);
        EXPECT_LT(flooded.sent, SMALL_BYTES);
        EXPECT_EQ(funds(), funds(0, 0));
    }
}

TEST_F(GameServerTest, ASlowOrSilentClientHoldsUpNoOne) {
    using Clock = std::chrono::steady_clock;
    constexpr auto PROMPTLY = std::chrono::seconds(3);
    constexpr auto DEADLINE = std::chrono::milliseconds(4500); // by which the server must have let go of a slow client
    const std::string trickled = request("games/delta", R"({"tomato": 1, "mtx": 0})");
    setFunds(0, 0);

    std::vector<std::unique_ptr<Connection>> silent;
    for (int connection = 0; connection < 20; ++connection) {
        silent.push_back(std::make_unique<Connection>(mAddress));
    }
    const Connection slow(mAddress);
    const Clock::time_point start = Clock::now();
    std::optional<Clock::duration> cutOff;
    std::jthread trickler([&] {
        for (std::size_t at = 0; at < trickled.size() && Clock::now() - start < 2 * DEADLINE; ++at) {
            if (!slow.send(trickled.substr(at, 1)) || slow.closesWithin(std::chrono::seconds(1))) {
                cutOff = Clock::now() - start;
                break;
            }
        }
    });
    for (int call = 0; call < 3; ++call) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        const Clock::time_point asked = Clock::now();
        EXPECT_EQ(funds(), funds(0, 0)) << "call " << call;
        EXPECT_LT(Clock::now() - asked, PROMPTLY) << "call " << call;
    }
    trickler.join();
    ASSERT_TRUE(cutOff.has_value()) << "the slow client was let go on";
    EXPECT_LT(*cutOff, DEADLINE);
    EXPECT_EQ(funds(), funds(0, 0));
}

TEST_F(GameServerTest, ChangesAreDoneInTheOrderInWhichTheyArriveWhole) {
    const std::string earn = request("games/delta", R"({"tomato": 5, "mtx": 0})");
    const std::string spend = request("games/delta", R"({"tomato": -5, "mtx": 0})");
    const json done = R"({"data": {}})"_json;
    setFunds(0, 0);

    // The payment begins first, but the earning that covers it arrives whole first.
    const Connection paying(mAddress);
    EXPECT_TRUE(paying.send(spend.substr(0, spend.size() - 1)));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(post("games/delta", R"({"tomato": 5, "mtx": 0})"), done);
    EXPECT_TRUE(paying.send(spend.substr(spend.size() - 1)));
    EXPECT_EQ(paying.reply(), done);
    EXPECT_EQ(funds(), funds(0, 0));

    // Two whole ones, the second sent before the first is answered.
    const Connection first(mAddress);
    const Connection second(mAddress);
    EXPECT_TRUE(first.send(earn));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(second.send(spend));
    EXPECT_EQ(second.reply(), done);
    EXPECT_EQ(first.reply(), done);
    EXPECT_EQ(funds(), funds(0, 0));
}

TEST_F(GameServerTest, PlayingNeedsATokenAndARecentVersion) {
    mOptions.minVersion = "1.07";
    restart();
    for (const auto& [version, code] : {std::pair{"1.07", DEFAULT},
                                        {"1.7.0", DEFAULT},
                                        {"1.10", DEFAULT},
                                        {"1.06", VERSION_TOO_OLD},
                                        {"", VERSION_TOO_OLD},
                                        {"2.x", VERSION_TOO_OLD}}) {
        SCOPED_TRACE(version);
        mVersion = version;
        expectCodes({{"games/player", "{}", code}});
    }
    mToken = "forged";
    for (const char* function :
         {"user/register", "games/player", "games/delta", "games/start", "games/crashed", "games/continue",
          "games/unlock", "scores/list", "shop/code", "shop/equip", "shop/items", "shop/buy"}) {
        expectCodes({{function, "{}", UNAUTHORIZED}});
    }
    expectCodes({{"config/data", "{}", DEFAULT}, {"user/create", R"({"password": "1"})", DEFAULT}});
}

TEST_F(GameServerTest, LevelsAndGoodsAreBoughtInOrderAndOnce) {
    setFunds(129, 12);
    expectCodes({
        {"games/unlock", R"({"level": 0})", ENTITY_ALREADY_EXISTS},
        {"games/unlock", R"({"level": 2})", ENTITY_NOT_FOUND},
        {"games/unlock", R"({"level": 1})", DEFAULT},
        {"games/unlock", R"({"level": 2})", NOT_ENOUGH_RESOURCES},
        {"shop/buy", R"({"name": "tomatoSmall", "level": 0})", DEFAULT},
        {"shop/buy", R"({"name": "tomatoSmall", "level": 0})", DEFAULT},
        {"games/unlock", R"({"level": 2})", DEFAULT},
        {"shop/buy", R"({"name": "hp", "level": 1})", ENTITY_NOT_FOUND},
        {"shop/buy", R"({"name": "hp", "level": 0})", DEFAULT},
        {"shop/buy", R"({"name": "hp", "level": 0})", ENTITY_ALREADY_EXISTS},
        {"shop/buy", R"({"name": "hp", "level": 1})", DEFAULT},
        {"shop/buy", R"({"name": "hp", "level": 99})", ENTITY_NOT_FOUND},
        {"shop/buy", R"({"name": "jetpack", "level": 0})", ENTITY_NOT_FOUND},
        {"shop/buy", R"({"name": "magnet", "level": 0})", DEFAULT},
        {"shop/buy", R"({"name": "hp", "level": 2})", NOT_ENOUGH_RESOURCES},
        {"shop/equip", R"({"name": "magnet", "level": 0, "slot": 1})", DEFAULT},
        {"shop/equip", R"({"name": "magnet", "level": 0, "slot": 0})", ENTITY_NOT_FOUND},
        {"shop/equip", R"({"name": "medal", "level": 0, "slot": 1})", ENTITY_NOT_FOUND},
        {"shop/equip", R"({"name": "hp", "level": 0, "slot": 1})", ENTITY_NOT_FOUND},
    });
    EXPECT_EQ(dataOf("games/player"), R"({"resources": {"tomato": 15, "mtx": 1}, "levels": [true, true, true, false],
        "items": ["hp-0", "hp-1", "magnet-0"], "slots": [null, "magnet-0"]})"_json);

    dataOf("shop/equip", {{"name", ""}, {"level", 0}, {"slot", 1}});
    EXPECT_EQ(dataOf("games/player")["slots"], "[null, null]"_json);
    EXPECT_EQ(dataOf("shop/items")[0], R"({"name": "tomatoSmall", "costs": [{"mtx": 1}]})"_json);
}

TEST_F(GameServerTest, ContinuesGrowDearerUntilTheNextRun) {
    const auto price = [this] { return dataOf("games/crashed", {{"score", 1}, {"level", 0}})["cost"].get<int>(); };
    json prices = dataOf("config/data")["continueCosts"];
    prices.push_back(prices.back());
    for (const int expected : prices) {
        EXPECT_EQ(price(), expected);
        setFunds(0, expected - 1);
        expectCodes({{"games/continue", "{}", NOT_ENOUGH_RESOURCES}});
        setFunds(0, expected);
        dataOf("games/continue");
        EXPECT_EQ(funds(), funds(0, 0));
    }
    dataOf("games/start");
    EXPECT_EQ(price(), prices[0]);
}

TEST_F(GameServerTest, HighscoresKeepEachPlayersBest) {
    const auto crash = [this](int score) {
        const json reply = dataOf("games/crashed", {{"score", score}, {"level", 0}});
        return std::pair<int, bool>(reply["position"], reply["isRecord"]);
    };
    const auto list = [this](int level, int from, bool friends) {
        return dataOf("scores/list", {{"level", level}, {"from", from}, {"to", from + 2}, {"friends", friends}});
    };
    for (const int score : {300, 100, 200}) {
        crash(score);
        becomeNewGuest();
    }
    EXPECT_EQ(list(0, 0, false)["pos"], 3);
    EXPECT_EQ(crash(50), std::pair(3, true));
    EXPECT_EQ(crash(200), std::pair(2, true));
    EXPECT_EQ(crash(200), std::pair(2, false));
    EXPECT_EQ(crash(10), std::pair(2, false));

    const json ownRow{{"userId", mGuest["_id"]}, {"name", mGuest["name"]}, {"score", 200}, {"fbId", ""}};
    const json page = list(0, 1, false);
    EXPECT_EQ(page["all"], 4);
    EXPECT_EQ(page["scores"].size(), 2);
    EXPECT_EQ(page["scores"][1], ownRow);
    EXPECT_EQ(list(0, 0, true), json({{"all", 1}, {"pos", 0}, {"scores", json::array({ownRow})}}));
    EXPECT_EQ(list(1, 0, false), R"({"all": 0, "pos": 0, "scores": []})"_json);
}

TEST_F(GameServerTest, ABonusCodePaysOnceForEachAccount) {
    const char* const gift = R"({"code": "GIFT"})";
    setFunds(0, 0);
    expectCodes({{"shop/code", gift, INVALID_BONUS_CODE}});
    std::ofstream(mOptions.codes) << R"({"GIFT": {"tomato": 50, "mtx": 5}})";
    expectCodes({{"shop/code", gift, DEFAULT},
                 {"shop/code", gift, INVALID_BONUS_CODE},
                 {"shop/code", R"({"code": ""})", INVALID_BONUS_CODE}});
    EXPECT_EQ(funds(), funds(50, 5));
    becomeNewGuest();
    expectCodes({{"shop/code", gift, DEFAULT}});
}

TEST_F(GameServerTest, ABonusCodeThatCannotPayInFullIsReportedAtStartAndLeftOut) {
    const struct {
        const char* code;
        const char* gift;
        json pays; // null if the code is left out
    } cases[] = {
        {"ROUND", R"({"tomato": 50.0, "mtx": 0})", funds(50, 0)},
        {"MOST", R"({"mtx": 1000000})", funds(0, 1'000'000)},
        {"TOO_MANY", R"({"tomato": 1000001})", nullptr},
        {"HUGE", R"({"tomato": 1e300})", nullptr},
        {"BEYOND_THE_COUNTERS", R"({"mtx": 2147483647})", nullptr},
        {"TEXT", R"({"tomato": "NaN"})", nullptr},
        {"PART", R"({"tomato": 5, "mtx": 0.5})", nullptr},
        {"DEBT", R"({"tomato": -5})", nullptr},
        {"NESTED", R"({"tomato": {}})", nullptr},
        {"NOTHING", R"({})", nullptr},
        {"ZERO", R"({"tomato": 0})", nullptr},
        {"UNKNOWN", R"({"tomato": 5, "gold": 5})", nullptr},
        {"LIST", R"([5])", nullptr},
    };
    json file;
    for (const auto& entry : cases) {
        file[entry.code] = json::parse(entry.gift);
    }
    std::ofstream(mOptions.codes) << file;
    testing::internal::CaptureStderr();
    restart();
    const std::string report = testing::internal::GetCapturedStderr();

    testing::internal::CaptureStderr();
    for (const auto& [code, gift, pays] : cases) {
        SCOPED_TRACE(code);
        const std::string name = json(code).dump();
        std::size_t mentions = 0;
        for (auto at = report.find(name); at != std::string::npos; at = report.find(name, at + 1)) {
            ++mentions;
        }
        EXPECT_EQ(mentions, pays.is_null() ? 1 : 0);
        setFunds(0, 0);
        expectCodes({{"shop/code", json{{"code", code}}.dump(), pays.is_null() ? INVALID_BONUS_CODE : DEFAULT}});
        EXPECT_EQ(funds(), pays.is_null() ? funds(0, 0) : pays);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported again";
}

TEST_F(GameServerTest, ABonusCodeFileThatIsNoFileIsReportedAndTheRestServed) {
    const std::function<void(const std::filesystem::path&)> oddities[] = {
        [](const auto& file) { std::filesystem::create_directory(file); },
        [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); },
    };
    for (const auto& makeOdd : oddities) {
        makeOdd(mOptions.codes);
        testing::internal::CaptureStderr();
        restart();
        becomeNewGuest();
        expectCodes({{"shop/code", R"({"code": "GIFT"})", INVALID_BONUS_CODE}, {"games/start", "{}", DEFAULT}});
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(mOptions.codes.string()));
        std::filesystem::remove(mOptions.codes);
    }
}

TEST_F(GameServerTest, ABonusCodeFileThatCannotBeReadJustNowIsTheServersTrouble) {
    std::ofstream(mOptions.codes) << R"({"GIFT": {"tomato": 50, "mtx": 5}})";
    std::filesystem::permissions(mOptions.codes, std::filesystem::perms::none);
    {
        // A server that may read any file would read this one; its threads take on our rights when they start.
        const WithoutRightsToEveryFile ordinary;
        restart();
    }
    const char* const gift = R"({"code": "GIFT"})";
    setFunds(0, 0);
    expectCodes({{"shop/code", gift, NO_CONNECTION}});
    std::filesystem::permissions(mOptions.codes,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    expectCodes({{"shop/code", gift, DEFAULT}});
    EXPECT_EQ(funds(), funds(50, 5));
}

TEST_F(GameServerTest, RacingChangesNeitherGetLostNorOverdraw) {
    setFunds(25, 0);
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < 40; ++client) {
            clients.emplace_back([this] { post("games/delta", R"({"tomato": -1, "mtx": 1})"); });
        }
    }
    EXPECT_EQ(funds(), funds(0, 25));
}

TEST_F(GameServerTest, ARepeatedChangeIsAnsweredAsBeforeAndChangesNothing) {
    setFunds(10, 0);
    const std::string pay = R"({"tomato": -1, "mtx": 0})";
    const json first = post("games/delta", pay, "a");
    EXPECT_EQ(post("games/delta", pay, "a"), first);
    EXPECT_EQ(funds(), funds(9, 0));
    post("games/delta", pay, "b");
    EXPECT_EQ(funds(), funds(8, 0));

    // A refusal changed nothing, so it is done afresh, and may then succeed.
    expectCodes({{"games/delta", R"({"tomato": 0, "mtx": -1})", NOT_ENOUGH_RESOURCES}});
    post("games/delta", R"({"tomato": 0, "mtx": -1})", "c");
    setFunds(8, 1);
    EXPECT_EQ(post("games/delta", R"({"tomato": 0, "mtx": -1})", "c"), first);
    EXPECT_EQ(funds(), funds(8, 0));

    const std::string other = mToken;
    becomeNewGuest();
    post("games/delta", pay, "a");
    EXPECT_EQ(funds(), funds(9, 2));
    mToken = other;
    EXPECT_EQ(funds(), funds(8, 0));

    // However many calls of the account come in between, for a while by the clock, and then no longer.
    const auto age = [this](int seconds) {
        SQLite::Database(mOptions.database, SQLite::OPEN_READWRITE)
            .exec(fmt::format("UPDATE kept_replies SET done_s = done_s - {}", seconds));
    };
    setFunds(10, 0);
    const json paid = post("games/delta", pay, "late");
    for (int call = 0; call < 150; ++call) {
        post(call % 2 == 0 ? "games/player" : "games/start", "{}");
    }
    EXPECT_EQ(post("games/delta", pay, "late"), paid);
    EXPECT_EQ(funds(), funds(9, 0));
    age(10 * 60);
    EXPECT_EQ(post("games/delta", pay, "late"), paid);
    EXPECT_EQ(funds(), funds(9, 0));
    age(21 * 60);
    post("games/delta", pay, "late");
    EXPECT_EQ(funds(), funds(8, 0));

    // A key beyond the limit is not kept at all, and not sent back.
    for (int repeat = 0; repeat < 2; ++repeat) {
        post("games/delta", pay, std::string(65, 'x'));
    }
    EXPECT_EQ(funds(), funds(6, 0));
}

TEST_F(GameServerTest, ARepeatedReadIsAnsweredAfreshAndKeepsNothing) {
    const auto keptReplies = [this] {
        return SQLite::Database(mOptions.database).execAndGet("SELECT count(*) FROM kept_replies").getInt();
    };
    setFunds(10, 0);
    const int kept = keptReplies();
    EXPECT_EQ(post("games/player", "{}", "r").at("data").at("resources"), funds(10, 0));
    setFunds(20, 0);
    EXPECT_EQ(post("games/player", "{}", "r").at("data").at("resources"), funds(20, 0));
    post("scores/list", R"({"level": 0, "from": 0, "to": 5, "friends": false})", "s");
    post("shop/items", "{}", "s");
    EXPECT_EQ(keptReplies(), kept + 1) << "only the payment between";
}

TEST_F(GameServerTest, AKeyGivenToAnotherRequestIsRefusedAndChangesNothing) {
    setFunds(1000, 50);
    const json first = post("games/delta", R"({"tomato": 5, "mtx": 0})", "k");
    const json before = dataOf("games/player");
    for (const auto& [function, body] :
         {std::pair{"games/delta", R"({"tomato": 50, "mtx": 0})"}, {"games/unlock", R"({"level": 1})"}}) {
        EXPECT_EQ(post(function, body, "k").value("/error/code"_json_pointer, DEFAULT), WRONG_PARAMS) << function;
    }
    EXPECT_EQ(dataOf("games/player"), before);
    EXPECT_EQ(post("games/delta", R"({"tomato": 5, "mtx": 0})", "k"), first);
}

TEST_F(GameServerTest, ADatabaseFromBeforeRepeatsWereKnownOpensAndLearnsThem) {
    const char* const earlierForms[] = {
        "DROP TABLE kept_replies",
        // Whose replies were kept without the calls that a repeat must match.
        "DROP TABLE kept_replies; CREATE TABLE replies (id INTEGER PRIMARY KEY, user INTEGER NOT NULL REFERENCES "
        "users, request TEXT NOT NULL, reply TEXT NOT NULL, UNIQUE (user, request))",
    };
    for (const char* earlier : earlierForms) {
        SCOPED_TRACE(earlier);
        mServer.reset();
        {
            SQLite::Database file(mOptions.database, SQLite::OPEN_READWRITE);
            file.exec(earlier);
            if (file.tableExists("replies")) {
                file.exec(fmt::format("INSERT INTO replies (user, request, reply) VALUES ({}, 'a', '\"old\"')",
                                      mGuest["_id"].get<std::string>()));
            }
        }
        restart();
        setFunds(10, 0);
        EXPECT_EQ(post("games/delta", R"({"tomato": -1, "mtx": 0})", "a"), R"({"data": {}})"_json);
        EXPECT_EQ(post("games/delta", R"({"tomato": -1, "mtx": 0})", "a"), R"({"data": {}})"_json);
        EXPECT_EQ(funds(), funds(9, 0));
        EXPECT_EQ(SQLite::Database(mOptions.database).tableExists("replies"),
                  std::string_view(earlier).find("CREATE") != std::string_view::npos)
            << "left to an older server on the same file";
        becomeNewGuest();
    }
}

TEST_F(GameServerTest, AFileOrPortThatIsNotOursIsLeftAlone) {
    std::ofstream(mFolder / "notes") << std::string(5000, 'x');
    SQLite::Database(mFolder / "foreign", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE t (c)");
    for (const char* name : {"notes", "foreign"}) {
        const std::string before = contentsOf(mFolder / name);
        EXPECT_THROW(GameServer({.database = mFolder / name}), std::runtime_error);
        EXPECT_EQ(contentsOf(mFolder / name), before);
    }

    const std::string address = mServer->address();
    mOptions.port = std::stoi(address.substr(address.rfind(':') + 1));
    EXPECT_THROW(GameServer{mOptions}, std::runtime_error);
    restart(); // on the same port; and a stop straight after the start must not hang
}

TEST_F(GameServerTest, TheProgramAnswersAWriteBeyondTheFileSizeLimitAsOneToAFullDisk) {
    // Room for the shared-memory index of the journal and a few pages of journal, but not for many more payments.
    constexpr rlim_t FILE_SIZE_LIMIT_BYTES = 64 * 1024;
    constexpr int MAX_PAYMENTS = 1000;
    setFunds(0, 0);
    mServer.reset();
    const pid_t server = startProgram(FILE_SIZE_LIMIT_BYTES);
    ASSERT_FALSE(mAddress.empty());

    int paid = 0;
    int code = DEFAULT;
    while (code == DEFAULT && paid < MAX_PAYMENTS) {
        const json reply = post("games/delta", R"({"tomato": 1, "mtx": 0})");
        code = reply.is_object() ? reply.value("/error/code"_json_pointer, DEFAULT) : -1;
        paid += code == DEFAULT ? 1 : 0;
    }
    EXPECT_EQ(code, NO_CONNECTION);
    int status = -1;
    ASSERT_EQ(waitpid(server, &status, WNOHANG), 0) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(funds(), funds(paid, 0)) << "what was confirmed is kept";

    kill(server, SIGTERM);
    waitpid(server, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
}

} // namespace
} // namespace tobrik::server
