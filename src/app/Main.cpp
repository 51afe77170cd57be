/*
 * Brings the game up on a platform that already runs. The constructor prepares the stage, the
 * device and the global values, settles which server to talk to, registers the screens and the
 * font, and only then starts the application manager. An address in the settings is used as it
 * stands; an empty one makes the built-in server start and supply its own. From then on the resize
 * listener keeps the view port as large as the stage.
 */
#include "app/Main.h"

#include "app/UserFolder.h"
#include "game/AppManager.h"
#include "game/IGameScreens.h"
#include "game/UI.h"
#include "game/profile/ProfileManager.h"
#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "screens/Screens.h"
#include "server/GameServer.h"
#include "system/config/Settings.h"
#include "system/debug/Console.h"
#include "system/hardware/Device.h"
#include "system/network/ServerManager.h"
#include "system/ui/XTextInput.h"
#include "system/utils/Globals.h"
#include "system/utils/Utils.h"

namespace tobrik {

namespace {

constexpr int FRAME_RATE = 60;
constexpr std::uint32_t STAGE_COLOR = 0x142D28;

} // namespace

Main::Main(const UserFolder& userFolder, server::HashCost hashCost) {
    Platform& platform = Platform::get();
    Globals& globals = Globals::getInstance();
    globals.setValue("startTime", std::to_string(platform.milliseconds()));
    setUpStage();
    Device::init();
    for (const auto& [name, value] : platform.application().launchParameters()) {
        globals.setValue(name, value);
    }

    std::string address = Settings::get().gameServerUrl;
    // Only an empty setting starts the built-in server, so with a named server mServer stays null.
    // If the start fails, address is still empty here and is handed on like that.
    if (address.empty()) {
        // From the server's threads; the way out escapes what the files hold, as it does for the game's own lines.
        const auto report = [](const std::string& message) { Platform::get().application().trace(message); };
        address = startBuiltInServer({.database = userFolder.database(),
                                      .codes = userFolder.bonusCodes(),
                                      .hashCost = hashCost,
                                      .report = report});
    }
    ServerManager::getInstance().setGameServerURL(address);
    globals.setValue("TrackerID", Settings::get().trackerID);
    ServerManager::getInstance().setVersion(AppManager::getInstance().getVersion());

    IGameScreens::set(&Screens::getInstance());
    ProfileManager::setScreens(&Screens::getInstance());
    XTextInput::setNativeFontFamily(platform.stage().registerFont(platform.dataDirectory() + FONT));
    // Comes last, after the server address, the version, the screens and the font have all been
    // set.
    AppManager::getInstance().init();
}

// Defined here because the header only declares GameServer, and unique_ptr needs the complete type
// to delete it.
Main::~Main() = default;

void Main::setUpStage() {
    platform::Stage& stage = Utils::stage();
    stage.setScaleMode(platform::Stage::ScaleMode::NO_SCALE);
    stage.setAlign(platform::Stage::Align::TOP_LEFT);
    stage.setFrameRate(FRAME_RATE);
    stage.setColor(STAGE_COLOR);
    registerEventListener(stage, platform::Stage::RESIZE, {this, &Main::onResize});
}

std::string Main::startBuiltInServer(const server::ServerOptions& options) {
    try {
        // A constructor that throws leaves mServer null, as the assignment is never reached. Only
        // runtime_error and what derives from it mean playing offline; any other exception leaves
        // Main's constructor.
        mServer = std::make_unique<server::GameServer>(options);
        return mServer->address();
    } catch (const std::runtime_error& error) {
        Console::log(std::string("Playing offline, since the built-in server cannot start. ") + error.what());
        return {};
    }
}

void Main::onResize() {
    // The stage can change size while there is no display list host; then there is no view port to
    // set.
    if (display::Host* host = UI::getDisplayListHost()) {
        const double width = Utils::stage().stageWidth();
        const double height = Utils::stage().stageHeight();
        host->setViewPort({0, 0, width, height});
    }
}

} // namespace tobrik
