/*
 * Builds resource bundles from JSON text and checks how they compare, what one lacks to cover
 * another, and how they read as a list.
 */
#include "system/browsergame/resources/ResourceBundle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

ResourceBundle bundle(std::string_view text) {
    return ResourceBundle(Json::parse(text));
}

TEST(ResourceBundle, KnowsWhatIsMissing) {
    // The text "9" counts as no mtx at all, so the whole cost of 2 is reported missing below.
    const ResourceBundle held = bundle(R"({"tomato": 20, "helmet": 1, "mtx": "9"})");
    const ResourceBundle costs = bundle(R"({"tomato": 30, "mtx": 2, "helmet": 1})");
    EXPECT_FALSE(held.fits(costs));
    EXPECT_TRUE(held.fits(bundle(R"({"tomato": 20, "mtx": 0})")));
    // 30 - 20 leaves 10 tomatoes; the helmet is covered and drops out instead of appearing as 0.
    EXPECT_EQ(ResourceBundle::MISSING(held, costs).toObject().dump(), R"({"tomato":10,"mtx":2})");
}

// With no language loaded, each text is its own id.
TEST(ResourceBundle, ReadsAsAList) {
    ResourceBundle::sReverseMap = {{"tomato", "TOMATO"}, {"mtx", "MTX"}, {"helmet", "HELMET"}};
    EXPECT_EQ(bundle("{}").toString(), "");
    // Half an mtx is left out of the list, and an amount of 1 picks the singular id.
    EXPECT_EQ(bundle(R"({"tomato": 1, "mtx": 0.5})").toString(), "1 IDS_RESOURCE_TOMATO_SINGLE");
    EXPECT_EQ(bundle(R"({"tomato": 3, "helmet": 2, "mtx": 1})").toString(),
              "3 IDS_RESOURCE_TOMATO 2 IDS_RESOURCE_HELMET"
              "IDS_RESOURCE_TEXT_AND"
              "1 IDS_RESOURCE_MTX_SINGLE");
}

} // namespace
} // namespace tobrik
