#include "server/GameServer.h"
#include "server/Version.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

using namespace tobrik::server;

constexpr int MAX_PORT = 65535;

void serveUntilSignalled(const ServerOptions& options) {
    // Blocked before the server's threads start, so that they inherit the mask and the signal comes here.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A write beyond the file-size limit then fails as one to a full disk does, and is answered in the same way,
    // rather than ending the server.
    std::signal(SIGXFSZ, SIG_IGN);

    const GameServer server(options);
    std::cout << server.address() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    CLI::App app("Tobrik's game server. It listens on the loopback interface only and prints its address.");
    app.add_option("--db", options.database, "SQLite file, created if missing")->type_name("FILE")->required();
    app.add_option("--port", options.port, "Port; 0 takes a free one")->check(CLI::Range(0, MAX_PORT));
    app.add_option("--codes", options.codes, "JSON object of bonus codes and their resources")
        ->check(CLI::ExistingFile);
    app.add_option("--min-version", options.minVersion, "Oldest version of the game to serve, such as 1.07")
        ->check([](const std::string& text) { return parseVersion(text) ? "" : "not a version number"; });
    CLI11_PARSE(app, argc, argv);

    try {
        serveUntilSignalled(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
