#pragma once

#include "game/Game.h"
#include "game/RecordingScreens.h"
#include "game/entities/Hero.h"
#include "game/level/Level.h"
#include "server/GameServer.h"
#include "support/TestHost.h"

namespace tobrik::test {

/// A level with its ten entity layers and nothing on its course.
class EmptyLevel final : public Level {
public:
    using Level::addLayer;
    using Level::addMobData;

    void load() override;

private:
    void onAssetsReady() override;
};

/// The real game with the real data and server, but without its screens. It starts in the menu, logged in as a guest,
/// with rasterizing off.
class TestGame {
public:
    enum class Tutorial { SKIP, PLAY };

    explicit TestGame(const HostOptions& options = {});

    /// Loads a level as the main menu does. Its run has begun, but no frame of it has passed.
    template <class Theme = EmptyLevel>
    Ref<Theme> startLevel(Tutorial tutorial = Tutorial::SKIP) {
        const auto level = make<Theme>();
        start(level, tutorial);
        return level;
    }
    void start(const Ref<Level>& level, Tutorial tutorial = Tutorial::SKIP);

    /// Replaces a value of the configuration, as the server's may. The path is a JSON pointer, such as "/hero/hp".
    static void configure(const std::string& path, std::string_view json);

    static Game& game() { return Game::getInstance(); }
    static Hero& hero() { return Game::tobrik(); }

    TestHost host;
    RecordingScreens& screens = Singleton<RecordingScreens>::get();

private:
    server::GameServer mServer;
};

} // namespace tobrik::test
