/*
 * Starts the program as a chain of callbacks, since the GPU context, the display list, the files
 * and the root screen each become ready in their own time. Every step begins the next one and
 * returns. The splash is put up first and stays until onExit(), so it covers the whole chain. The
 * last step hangs the game's container into the UI, turns rendering on and switches to the start
 * menu.
 */
#include "game/gamemode/GameModeBoot.h"

#include "game/EmbeddedAssets.h"
#include "game/Game.h"
#include "game/IGameScreens.h"
#include "game/SoundController.h"
#include "game/UI.h"
#include "game/gamemode/Splash.h"
#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "system/gfx/RenderManager.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/load/BatchLoader.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/DisplayListAtlasLoader.h"
#include "system/load/loader/SpriteSheetLoader.h"
#include "system/load/loader/TextureLoader.h"
#include "system/load/loader/XMLLoader.h"
#include "system/sound/SoundManager.h"
#include "system/ui/XLibraryManager.h"
#include "system/ui/XText.h"
#include "system/ui/XUIManager.h"
#include "system/ui/font/XBitmapFont.h"
#include "system/utils/Utils.h"

#include <stdexcept>

namespace tobrik {

namespace {

struct NamedFile {
    const char* name;
    const char* file;
};

// The names are the ones that playSound() is called with, such as "cut" in Spider::die(), so a
// change here must be made there too.
constexpr NamedFile SOUNDS[] = {{"click", EmbeddedSounds::CLICK},       {"collect", EmbeddedSounds::COLLECT},
                                {"collect2", EmbeddedSounds::COLLECT2}, {"hit", EmbeddedSounds::HIT},
                                {"hit2", EmbeddedSounds::HIT2},         {"cut", EmbeddedSounds::CUT},
                                {"turbo", EmbeddedSounds::TURBO}};

constexpr NamedFile PARTICLE_TEXTURES[] = {
    {"texLeafs", "compress/leafs.atf"},       {"texBats", "compress/bats.atf"},
    {"texSparks", "compress/sparks.atf"},     {"texSnow", "compress/snow.atf"},
    {"texConfetti", "compress/confetti.atf"}, {"texFlowers", "compress/flowers.atf"},
    {"texDust", "compress/dust.atf"}};

// Both paths serve twice: they are given to the loaders, and onLoadFinished() uses the same text
// to find what was loaded.
constexpr std::string_view FONT_PICTURE = "bitmap/grim_font_new.png";
constexpr std::string_view FONT_DESCRIPTION = "xml/grim_font_new.xml";
constexpr double EXPECTED_BYTES = 1'690'278;
constexpr std::uint32_t CLEAR_COLOR = 0x0B1E14;

} // namespace

void GameModeBoot::onEnter() {
    platform::Stage& stage = Utils::stage();
    // The stage is set up before the splash is made, because the splash's constructor already lays
    // itself out by the stage's size.
    stage.setScaleMode(platform::Stage::ScaleMode::NO_SCALE);
    stage.setAlign(platform::Stage::Align::TOP_LEFT);
    stage.setQuality(platform::Stage::Quality::MEDIUM);
    mSplash = registerChild(make<Splash>());
    RenderManager::getInstance().init({this, &GameModeBoot::onContextReady}, 0);
}

void GameModeBoot::onContextReady() {
    UI::create({this, &GameModeBoot::onDisplayListReady});
    XUIManager::getInstance().init();
}

void GameModeBoot::onDisplayListReady() {
    for (const auto& [identifier, file] : SOUNDS) {
        // The parameters come in the opposite order to the fields of NamedFile: first the file,
        // then the name.
        SoundManager::getInstance().createEmbeddedSound(file, identifier);
    }
    SoundController::getInstance().init();
    XLibraryManager::getInstance().loadLibraries({"GameLibrary.xml"});
    loadBootFiles();
}

void GameModeBoot::loadBootFiles() {
    // Everything goes into one batch, so a single event tells when the font, the sheets and the
    // particle textures are all there.
    mBatch = registerChild(make<BatchLoader>("main-load", EXPECTED_BYTES));
    mBatch->addLoader(
        make<DisplayListAtlasLoader>("items", "spritesheets/game/items.atf", "spritesheets/game/items.atlas"));
    mBatch->addLoader(make<DisplayListAtlasLoader>("tobrik", "spritesheets/game/entities/tobrik.atf",
                                                   "spritesheets/game/entities/tobrik.atlas"));
    mBatch->addLoader(make<SpriteSheetLoader>("spritesheets/ui/startmenu.atlas"));
    mBatch->addLoader(make<SpriteSheetLoader>("spritesheets/ui/library.atlas"));
    mBatch->addLoader(make<GFXLoader>(FONT_PICTURE));
    mBatch->addLoader(make<XMLLoader>(FONT_DESCRIPTION));
    for (const auto& [name, file] : PARTICLE_TEXTURES) {
        mBatch->addLoader(make<TextureLoader>(name, file));
    }
    // The listener is in place before the start, so the end can't be missed even if the batch
    // finishes at once.
    registerXEventListener(*mBatch, ITask::FINISHED_EVENT, {this, &GameModeBoot::onLoadFinished});
    mBatch->startTask();
}

void GameModeBoot::onLoadFinished() {
    mBatch = kill(mBatch);
    try {
        // The description is looked up by its path and not through the batch, which has already
        // been let go.
        const XmlNode description = LoadingManager::getInstance().getXML(FONT_DESCRIPTION)->root();
        XText::registerBitmapFont(make<XBitmapFont>("Font4", make<Texture2D>(FONT_PICTURE), description));
    } catch (const std::runtime_error& error) {
        Platform::get().application().fail("Cannot load " + std::string(FONT_DESCRIPTION) + ": " + error.what());
        // fail() does not end the program on the spot, so without this return the start would go
        // on without its font.
        return;
    }
    IGameScreens::get().showRoot({this, &GameModeBoot::onRootReady});
}

void GameModeBoot::onRootReady() {
    Game& game = Game::getInstance();
    UI::getInstance()->addChild(game.getContainer());
    // Rendering and the change of state come after the container has its place in the UI, so the
    // start menu's first frame finds the game there.
    RenderManager::getInstance().enable(true);
    game.setState(Game::GAME_STATE_START_MENU);
}

void GameModeBoot::onExit() {
    // The splash is let go only here, when the next mode takes over.
    mSplash = kill(mSplash);
    RenderManager::getInstance().setClearColor(CLEAR_COLOR);
}

} // namespace tobrik
