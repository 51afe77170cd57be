/*
 * Feeds pairs of JSON texts to ProfileManager::deepMerge and compares the merged target with the
 * expected text, parsed, so that spacing and key order do not count.
 */
#include "game/profile/ProfileManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

TEST(DeepMerge, SetsKeysMergesListsAndSurvivesMismatchedTypes) {
    const struct {
        const char* target;
        const char* source;
        // A key's value is replaced whole, so {"x": 5} drops the old y, whereas lists merge by
        // index: [7] over [1, 2, 3] gives [7, 2, 3]. An old 0 gives way to a list, but an old 5
        // does not.
        const char* result;
    } cases[] = {
        {"null", R"({"a": 1})", R"({"a": 1})"},
        {R"({"a": 1, "b": 2})", R"({"b": 3, "c": 4})", R"({"a": 1, "b": 3, "c": 4})"},
        {R"({"a": {"x": 1, "y": 2}})", R"({"a": {"x": 5}})", R"({"a": {"x": 5}})"},
        {R"({"a": [1, 2, 3]})", R"({"a": [7]})", R"({"a": [7, 2, 3]})"},
        {R"([{"x": 1}, [1, 2]])", R"([{"y": 2}, [3], 4])", R"([{"y": 2}, [3, 2], 4])"},
        {R"({"a": 0, "b": ""})", R"({"a": [1], "b": [2]})", R"({"a": [1], "b": [2]})"},
        {"[1, 2]", R"({"1": 5, "x": 6, "999999999999": 7})", "[1, 5]"},
        {R"({"a": 5})", R"({"a": [1]})", R"({"a": 5})"},
        {R"({"a": 5})", "7", R"({"a": 5})"},
        {R"("text")", R"({"a": 1})", R"("text")"},
    };
    for (const auto& [target, source, result] : cases) {
        Json merged = Json::parse(target);
        ProfileManager::deepMerge(merged, Json::parse(source));
        EXPECT_EQ(merged, Json::parse(result)) << target << " with " << source;
    }
}

} // namespace
} // namespace tobrik
