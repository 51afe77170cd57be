#include "screens/CannedServer.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/menu/MainMenu.h"
#include "screens/user/BuyItem.h"
#include "screens/user/Equipment.h"
#include "screens/user/IngameShop.h"
#include "screens/utils/PopUp.h"
#include "system/config/ConfigManager.h"
#include "system/locale/Locale.h"
#include "system/ui/XImage.h"
#include "system/ui/XText.h"

#include <fmt/format.h>

namespace tobrik::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Slots = ProfileManager::Slots;

class ShopTest : public ScreenFixture {
protected:
    /// The icons of the cards that show.
    static std::vector<std::string> cards() {
        std::vector<std::string> icons;
        for (const std::string card : {"uiItem0", "uiItem1", "uiItem2"}) {
            if (element(card).visible()) {
                icons.push_back(imageOf(card + ".uiIcon"));
            }
        }
        return icons;
    }

    void own(std::initializer_list<const char*> families) {
        give(0, 100);
        for (const char* family : families) {
            ServerManager::getInstance().call("shop/buy", {{"name", family}, {"level", 0}});
        }
        settle();
        profile().updateResources();
        settle();
    }

    static std::vector<std::string> wornPictures() {
        std::vector<std::string> pictures;
        for (const auto& art : element("uiMegaTobrik").getChildren()) {
            pictures.push_back(art.as<XImage>()->image());
        }
        return pictures;
    }
};

TEST_F(ShopTest, SellsALevelOnceAndThenOffersTheNext) {
    launch();
    give(0, 5);
    const double emeralds = profile().getResource("mtx");
    tap("uiBtShop");
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_HOME);
    tap("uiBtRight");
    EXPECT_EQ(textOf("uiItem0.uiAmount"), "+10");
    EXPECT_EQ(textOf("uiItem0.uiMTXAmount"), "1");
    EXPECT_EQ(textOf("uiItem1.uiAmount"), "+0.2");

    tap("uiItem0");
    EXPECT_THAT(textOf("uiMessage"), HasSubstr("\n+10 hit points"));
    tap("uiBtBuy");
    ASSERT_TRUE(topIs<IngameShop>());
    EXPECT_TRUE(profile().hasItem("hp-0"));
    EXPECT_EQ(profile().getResource("mtx"), emeralds - 1);
    EXPECT_EQ(textOf("uiDiamondText"), fmt::format("X {}", emeralds - 1));
    EXPECT_EQ(textOf("uiItem0.uiAmount"), "+20");
    EXPECT_EQ(textOf("uiItem0.uiMTXAmount"), "2");
    EXPECT_THAT(host().analytics.events, Contains(Analytics::TrackedEvent{"mtx", "hp", "ingameshop", 1}));

    tap("uiItem0");
    tapRoot("uiBtMenu");
    EXPECT_TRUE(topIs<IngameShop>());
    tapRoot("uiBtMenu");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);
}

TEST_F(ShopTest, ChargesOnceForTwoTapsAndOffersAPackAgain) {
    launch();
    give(0, 5);
    const double tomatoes = profile().getResource("tomato");
    tap("uiBtShop");
    tap("uiItem0");
    click("uiBtBuy");
    tap("uiBtBuy");
    EXPECT_EQ(profile().getResource("tomato"), tomatoes + 8);
    EXPECT_EQ(cards().front(), "more_tomatoes");
}

TEST_F(ShopTest, NamesWhatIsMissingAndLetsAFailedPurchaseBeTriedAgain) {
    launch();
    tap("uiBtShop");
    tap("uiItem2");
    tap("uiBtBuy");
    ASSERT_TRUE(topIs<PopUp>());
    EXPECT_THAT(textOf("uiMessage"), HasSubstr(fmt::format("{} emeralds", 100 - profile().getResource("mtx"))));
    tap("uiBt1");

    give(0, 100);
    {
        const CannedServer refusing("{}");
        tap("uiBtBuy");
        ASSERT_TRUE(topIs<BuyItem>());
    }
    tap("uiBtBuy");
    EXPECT_TRUE(topIs<IngameShop>());
    EXPECT_GE(profile().getResource("tomato"), 1500);
}

TEST_F(ShopTest, SkipsWhatCannotBeBoughtAndGoesRoundThePages) {
    launch();
    own({"hp", "santa"});
    const CannedServer server(R"({"shop/items": {"data": [
        {"name": "hp", "costs": [{"mtx": 1}]}, {"name": "santa", "costs": [{"mtx": 1}, {"mtx": 1}]},
        {"name": "unknown", "costs": [{"mtx": 1}]}, {"name": "absorb", "costs": 3}, 7,
        {"name": "reg", "costs": [{"mtx": 1234}]}, {"name": "magnet", "costs": [{"mtx": 1}]},
        {"name": "medal", "costs": [{"mtx": 1}]}, {"name": "bulb", "costs": [{"mtx": 1}]}]}})");
    tap("uiBtShop");
    EXPECT_THAT(cards(), ElementsAre("icon_reg", "icon_magnet", "icon_medal"));
    EXPECT_EQ(textOf("uiItem0.uiMTXAmount"), "1234");
    EXPECT_FALSE(element("uiItem1.uiAmount").visible());
    EXPECT_EQ(textOf("uiItem2.uiAmount"), " ");
    tap("uiItem0");
    EXPECT_TRUE(priceIsOnItsEmerald("uiBtBuy"));
    tap("uiBtClose");
    tap("uiBtLeft");
    EXPECT_THAT(cards(), ElementsAre("icon_bulb"));
    tap("uiBtRight");
    EXPECT_EQ(cards().size(), 3u);
}

TEST_F(ShopTest, ShowsNoCardsForAnEmptyOfferOrAFailure) {
    launch();
    {
        const CannedServer server(R"({"shop/items": {"data": []}})");
        tap("uiBtShop");
        tap("uiBtLeft");
        EXPECT_THAT(cards(), IsEmpty());
        tap("uiBtClose");
    }
    stopServer();
    tap("uiBtShop");
    ASSERT_TRUE(topIs<PopUp>());
    tap("uiBt1");
    EXPECT_THAT(cards(), IsEmpty());
}

TEST_F(ShopTest, AnEmptySlotLeadsToTheShop) {
    launch();
    own({"santa", "hp"});
    tap("uiBtEquipment");
    tap("uiSlot0.uiInfobox");
    ASSERT_TRUE(topIs<Equipment>());
    EXPECT_EQ(textOf("uiSlot1.uiInfo"), Locale::translate("IDS_SLOT_NO_ITEMS"));
    tap("uiSlot1.uiInfobox");
    EXPECT_TRUE(topIs<IngameShop>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_HOME);
}

TEST_F(ShopTest, WhatIsTriedOnStaysOnlyAfterOk) {
    launch();
    own({"santa", "clownhair", "magnet"});
    tap("uiBtEquipment");
    tap("uiSlot0.uiBtRight");
    const std::string first = profile().getSlot(0);
    tap("uiSlot0.uiContainerRight");
    const std::string second = profile().getSlot(0);
    EXPECT_THAT((Slots{first, second}), UnorderedElementsAre("santa", "clownhair"));
    EXPECT_EQ(imageOf("uiSlot0.uiContainerLeft"), "icon_" + first);
    EXPECT_EQ(imageOf("uiSlot0.uiContainerRight"), "no_item");
    EXPECT_THAT(wornPictures(), ElementsAre("worn_" + second));
    tap("uiBtClose");
    EXPECT_EQ(profile().getSlots(), Slots());

    tap("uiBtEquipment");
    tap("uiSlot0.uiBtLeft");
    tap("uiSlot1.uiContainerLeft");
    tap("uiBtOK");
    EXPECT_EQ(profile().getSlots(), (Slots{second, "magnet"}));
    profile().updateResources();
    settle();
    EXPECT_EQ(profile().getSlots(), (Slots{second, "magnet"})) << "as the server knows them";

    tap("uiBtEquipment");
    EXPECT_THAT(wornPictures(), ElementsAre("worn_" + second, "worn_magnet"));
    EXPECT_EQ(element("uiMegaTobrik").getChildAt(1)->x(), 176);
    EXPECT_EQ(element("uiMegaTobrik").getChildAt(1)->y(), 360);
}

TEST_F(ShopTest, TheChoiceReachesASlowServerAfterTheScreenHasGone) {
    launch();
    own({"magnet"});
    tap("uiBtEquipment");
    tap("uiSlot1.uiBtRight");

    // With every connection taken, the screen's requests have not even started when it goes.
    CannedServer server("{}");
    server.holdBack(true);
    for (int request = 0; request < ServerManager::MAX_SIMULTANEOUS_REQUESTS; ++request) {
        ServerManager::getInstance().call("games/start");
    }
    click("uiBtOK");
    host().runFor(500);
    ASSERT_TRUE(topIs<MainMenu>());
    server.holdBack(false);
    settle();
    EXPECT_THAT(server.callsTo("shop/equip"),
                UnorderedElementsAre(Json{{"name", ""}, {"level", 0}, {"slot", 0}},
                                     Json{{"name", "magnet"}, {"level", 0}, {"slot", 1}}));
}

class ShopLooks : public ShopTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShopLooks, EveryCardAndItsPopUpAreTidy) {
    launch({.language = GetParam()});
    tap("uiBtShop");
    for (std::size_t place = 0; place < ConfigManager::data("shop").size(); ++place) {
        if (place % 3 == 0) {
            expectTidy(fmt::format("shop-{}", place / 3));
        }
        tap(fmt::format("uiItem{}", place % 3));
        expectTidy(fmt::format("buy-{}", place));
        tap("uiBtClose");
        if (place % 3 == 2) {
            tap("uiBtRight");
        }
    }
}

TEST_P(ShopLooks, EveryOutfitIsTidy) {
    launch({.language = GetParam()});
    tap("uiBtEquipment");
    expectTidy("equipment-empty");
    tap("uiBtClose");

    own({"propellerhead", "santa", "clownhair", "magnet", "medal", "weight", "flower", "santabeard"});
    tap("uiBtEquipment");
    for (int outfit = 0; outfit < 6; ++outfit) {
        expectTidy(fmt::format("equipment-{}", outfit));
        click("uiSlot0.uiBtRight");
        tap("uiSlot1.uiBtRight");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopLooks, testing::Values("de-DE", "en-US"));

} // namespace
} // namespace tobrik::test
