#include "screens/ingame/GameOver.h"

#include "enums/Errors.h"
#include "game/Game.h"
#include "game/entities/Hero.h"
#include "game/level/Level.h"
#include "game/profile/ProfileManager.h"
#include "screens/Highscore.h"
#include "screens/Root.h"
#include "screens/utils/Elements.h"
#include "screens/utils/PopUp.h"
#include "system/config/ConfigManager.h"
#include "system/dwh/TrackingManager.h"
#include "system/locale/Locale.h"
#include "system/network/Request.h"
#include "system/network/ServerManager.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"
#include "system/utils/Utils.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tobrik {
namespace {

const char* resultTextID(const Json& result) {
    if (!ProfileManager::getInstance().isRegistered()) {
        return "IDS_NEW_HIGHSCORE_NOT_REGISTERED";
    }
    return json::booleanAt(result, "isRecord") ? "IDS_NEW_HIGHSCORE" : "IDS_NO_HIGHSCORE";
}

Json crashReport() {
    return {{"score", Game::getInstance().getFinalScore()}, {"level", Level::getInstance()->getLevelID()}};
}

void trackContinue(int deaths) {
    const double value = json::number(json::element(ConfigManager::data("continueCosts"), deaths - 1));
    TrackingManager::getInstance().trackEvent("mtx", "resurrect" + Utils::ndigits(deaths, 2), "resurrection", value);
}

} // namespace

void GameOver::onCreated() {
    load("GameOver.xml");
}

void GameOver::onLoadComplete() {
    mMessage = &requireElement<XText>(*this, "uiMessage");
    // The game may have gone home while the layout was loading.
    if (!isClosed()) {
        TrackingManager::getInstance().trackPageView("GameOver");
        showPrice(std::pow(2, Game::tobrik().deathsThisRound())); // until the server names its own
        setMenuButton(Root::MENU_BUTTON_HOME);
        reportCrash();
    }
    TobrikScreen::onLoadComplete();
}

void GameOver::showPrice(double emeralds) {
    setMTXButton(findButton("uiMTXResurrect"), "resurrect", emeralds);
}

void GameOver::reportCrash() {
    if (!ProfileManager::getInstance().isLoggedIn()) {
        mMessage->setText(Locale::translate("IDS_NEW_HIGHSCORE_NOT_CONNECTED", {Game::sScore}));
        return;
    }
    // Not the screen's own request: a quick "play again" would cancel it, and the score would be lost.
    ServerManager::getInstance().call("games/crashed", crashReport(), {this, &GameOver::onCrashReply});
}

void GameOver::onCrashReply(Request& request) {
    const int score = json::integerAt(request.getParams(), "score");
    const Json& result = request.getData();
    if (!request.succeeded()) {
        mMessage->setText(Locale::translate("IDS_NEW_HIGHSCORE_NOT_CONNECTED", {score}));
    } else if (result.is_object()) {
        const double rank = 1.0 + json::integerAt(result, "position");
        mMessage->setText(Locale::translate(resultTextID(result), {score, rank}));
        showServersPrice(request);
    }
}

void GameOver::showServersPrice(Request& crashReply) {
    if (crashReply.succeeded() && crashReply.getID() > mLastContinueID &&
        json::member(crashReply.getData(), "cost").is_number()) {
        showPrice(json::numberAt(crashReply.getData(), "cost"));
        mIsPriceConfirmed = true;
    }
}

// The tap found the price unconfirmed, and the player learns why nothing else happens.
void GameOver::onPriceAsked(Request& crashReply) {
    showServersPrice(crashReply);
    if (!mIsPriceConfirmed && !isClosed()) {
        defaultErrorCodeHandling(crashReply);
    }
}

// A continue whose reply was lost may have been paid for, and then the next costs more. The crash report is the one
// request whose reply names the price, and the same score again changes nothing. Until it comes, a tap sends nothing.
void GameOver::askPrice(const RequestCallback& onReply) {
    if (const RequestCallback reply = replyOnce(onReply)) {
        call("games/crashed", crashReport(), reply);
    }
}

void GameOver::onButtonClick(XButton& button) {
    const std::string_view name = button.name();
    if (name == "uiMTXResurrect") {
        requestContinue();
    } else if (name == "uiBtHighscore" && !isRequestPending()) { // else the run would go on behind the list
        Root::addScreen(make<Highscore>(Level::getInstance()->getLevelID()));
    } else if (name == "uiBtClose") {
        goHome();
    } else if (name == "uiBtRestart") {
        playAgain();
    }
    TobrikScreen::onButtonClick(button);
}

// A tap takes the price that the server has named, or asks for it first and waits for the next tap.
void GameOver::requestContinue() {
    if (!mIsPriceConfirmed && ProfileManager::getInstance().isLoggedIn()) {
        askPrice({this, &GameOver::onPriceAsked});
    } else if (const RequestCallback reply = replyOnce({this, &GameOver::onContinueReply})) {
        mLastContinueID = call("games/continue", Json::object(), reply)->getID();
    }
}

void GameOver::onContinueReply(Request& request) {
    if (!request.succeeded()) {
        if (!isClosed()) {
            addChild(PopUp::createOkPopUp("IDS_NOT_ENOUGH_MTX", "IDS_NOT_ENOUGH_MTX_MESSAGE", nullptr, "mtx"));
            if (request.getErrorCode() == Errors::NO_CONNECTION && ProfileManager::getInstance().isLoggedIn()) {
                mIsPriceConfirmed = false;
                askPrice({this, &GameOver::showServersPrice});
            }
        }
        return;
    }
    if (!isClosed()) {
        trackContinue(Game::tobrik().deathsThisRound());
        Game::tobrik().resurrect();
        close();
    }
    ProfileManager::getInstance().updateResources();
}

void GameOver::playAgain() {
    close();
    Game::getInstance().setState(Game::GAME_STATE_START_PLAY);
}

void GameOver::goHome() {
    close();
    Game::getInstance().setState(Game::GAME_STATE_START_MENU);
}

} // namespace tobrik
