/*
 * Checks the highscore screen against lists that the tests put on the server themselves. The
 * helpers call the server's functions directly instead of playing, and column() reads back what
 * the visible rows show. Scores go to level 0, whose list open() brings up. One test swaps in a
 * CannedServer for replies with absurd content, and the last one goes through the layouts in two
 * languages.
 */
#include "screens/Highscore.h"

#include "screens/CannedServer.h"
#include "screens/ScreenFixture.h"
#include "screens/menu/MainMenu.h"
#include "system/locale/Locale.h"

#include <fmt/format.h>

namespace tobrik::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HighscoreTest : public ScreenFixture {
protected:
    void open() { tap("uiLevel00.uiBtHighscore"); }

    void send(std::string_view function, const Json& params) {
        ServerManager::getInstance().call(function, params);
        // The reply has to be in before the next call, because a new user's token, for example,
        // decides whom the following score belongs to.
        host().settle();
    }

    void submit(int score) {
        send("games/start", Json::object());
        send("games/crashed", {{"score", score}, {"level", 0}});
    }

    /// Other players, with 1000, 2000, ... points.
    void addRivals(int count) {
        // Creating a user changes the token in use. Without putting the own one back, later scores
        // would count for the last rival.
        const std::string ownToken = ServerManager::getInstance().getToken();
        for (int rival = 1; rival <= count; ++rival) {
            send("user/create", {{"password", "123456"}});
            submit(rival * 1000);
        }
        ServerManager::getInstance().setToken(ownToken);
    }

    /// One text of each row that shows.
    static std::vector<std::string> column(std::string_view name) {
        std::vector<std::string> texts;
        // Rows are numbered from 1, and a row without an entry is hidden, so a short list gives
        // fewer texts.
        for (int row = 1; row <= Highscore::PAGE_SIZE; ++row) {
            if (element(fmt::format("uiC{}", row)).visible()) {
                texts.push_back(textOf(fmt::format("uiC{}.{}", row, name)));
            }
        }
        return texts;
    }
};

TEST_F(HighscoreTest, PagesThroughTheListAndFindsThePlayer) {
    launch();
    addRivals(11);
    // With eleven rivals the list has 12 entries. Six rivals have more than 5,500 points, so the
    // player is seventh.
    submit(5500);
    open();
    EXPECT_THAT(column("uiScore"), ElementsAre("11,000", "10,000", "9,000", "8,000", "7,000"));
    EXPECT_FALSE(element("uiBtUp").visible());
    EXPECT_TRUE(element("uiSubTitle").visible());
    EXPECT_FALSE(element("uiNoScore").visible());

    tap("uiBtDown");
    EXPECT_EQ(column("uiRank").front(), "6.");
    EXPECT_FALSE(element("uiSubTitle").visible());
    tap("uiBtDown");
    // A full step from 6 would start at 11 and show two rows. The page stops at 8 instead, so that
    // its five rows end with rank 12, and the step back up goes to 8 - 5 = 3.
    EXPECT_THAT(column("uiRank"), ElementsAre("8.", "9.", "10.", "11.", "12."));
    EXPECT_FALSE(element("uiBtDown").visible());
    tap("uiBtUp");
    EXPECT_EQ(column("uiRank").front(), "3.");

    tap("uiBtMyPos");
    // The player's rank 7 is in the middle row, so the page runs from 5 to 9.
    EXPECT_EQ(textOf("uiC3.uiScore"), "5,500");
    EXPECT_EQ(element("uiC3.uiBG").colorOffset(), 0x707070u);
    tap("uiBtFirstPos");
    EXPECT_EQ(column("uiRank").front(), "1.");
    // The rows are used again for every page, so the highlight has to be taken off.
    EXPECT_EQ(element("uiC3.uiBG").colorOffset(), 0u);

    tap("uiBtFriends");
    EXPECT_THAT(column("uiScore"), ElementsAre("5,500"));
    EXPECT_EQ(textOf("uiSubTitle"), Locale::translate("IDS_HIGHSCORE_FRIENDS"));
    EXPECT_FALSE(element("uiBtDown").visible());

    press(Keyboard::BACK);
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_FALSE(host().application().exitStatus());
}

TEST_F(HighscoreTest, TellsOfAnEmptyListAndOfALostConnection) {
    launch();
    open();
    EXPECT_THAT(column("uiRank"), IsEmpty());
    EXPECT_TRUE(element("uiNoScore").isShown());
    EXPECT_EQ(textOf("uiNoScore"), Locale::translate("IDS_NO_DATA_AVAILABLE"));

    submit(10);
    tap("uiBtFirstPos");
    stopServer();
    // With click() the request is still under way at the next check, when the buttons must be
    // disabled.
    click("uiBtFirstPos");
    EXPECT_FALSE(element("uiBtFriends").enabled());
    settle();
    EXPECT_TRUE(element("uiNoScore").isShown());
    EXPECT_EQ(textOf("uiNoScore"), Locale::translate("IDS_NO_CONNECTION"));
    // The failed request leaves the rows of the last good reply in place.
    EXPECT_THAT(column("uiScore"), ElementsAre("10"));
    EXPECT_TRUE(element("uiBtFriends").enabled());
}

TEST_F(HighscoreTest, OpensOnTheFriendsForASocialAccountAndSurvivesAnyEntry) {
    launch();
    registerAs("Ada");
    profile().setFacebookToken("token");
    // The counts are far beyond any integer, and the entries have wrong types, a name of 20,000
    // letters or no content. The braces are doubled for fmt.
    const CannedServer server(fmt::format(R"({{"scores/list": {{"data": {{"all": 1e99, "pos": 1e99, "scores": [
        7, {{"name": 5, "score": "x", "fbId": []}}, {{"name": "{}", "score": 1e300}}, {{"name": "IDS_OK"}}, null, {{}}
    ]}}}}}})",
                                          std::string(20'000, 'W')));
    open();
    EXPECT_EQ(server.callsTo("scores/list").at(0).at("friends"), true);
    // The first and fifth entries are no objects, so their rows stay hidden, but they still count
    // for the ranks. The sixth is beyond the page of five.
    EXPECT_THAT(column("uiRank"), ElementsAre("2.", "3.", "4."));
    // A player's name is shown as it is, even if it looks like the key of a text.
    EXPECT_EQ(textOf("uiC4.uiName"), "IDS_OK");

    tap("uiBtMyPos");
    tap("uiBtUp");
    // This is the third call, after opening and the jump to the own position. The huge position
    // must not turn into a negative start.
    EXPECT_GT(server.callsTo("scores/list").at(2).at("from"), 0);
}

class HighscoreLooks : public HighscoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(HighscoreLooks, AreTidy) {
    launch({.language = GetParam()});
    registerAs("Wilhelmine von Bauer");
    open();
    expectTidy("highscore-empty");

    addRivals(11);
    submit(1'234'567);
    tap("uiBtFirstPos");
    expectTidy("highscore");
    // The second page covers ranks 6 to 10 of 12, so there is more to see in both directions.
    tap("uiBtDown");
    expectTidy("highscore-middle");
}

INSTANTIATE_TEST_SUITE_P(Languages, HighscoreLooks, testing::Values("de-DE", "en-US"));

} // namespace
} // namespace tobrik::test
