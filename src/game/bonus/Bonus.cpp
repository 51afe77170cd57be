/*
 * Adds up named numbers in a list that is searched from the front. A reset zeroes the values but
 * keeps the names, so each keeps its place in the order, and the description leaves out those at
 * 0.
 */
#include "game/bonus/Bonus.h"

#include "system/locale/LocalisationManager.h"
#include "system/utils/Json.h"
#include "system/utils/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

auto findIn(auto& values, std::string_view name) {
    return std::ranges::find(values, name, [](const auto& entry) { return std::string_view(entry.first); });
}

} // namespace

void Bonus::reset() {
    for (auto& [name, value] : mValues) {
        value = 0;
    }
}

void Bonus::reset(const Json& values) {
    reset();
    addBonus(values);
}

void Bonus::addBonus(const Json& values) {
    // Anything but an object adds nothing, so a reset with such a value leaves all at 0.
    if (!values.is_object()) {
        return;
    }
    for (const auto& [name, value] : values.items()) {
        // Adding 2 and then 3 under one name leaves a single entry of 5.
        if (const auto known = findIn(mValues, name); known != mValues.end()) {
            known->second += json::number(value);
        } else {
            mValues.emplace_back(name, json::number(value));
        }
    }
}

double Bonus::getBonus(std::string_view name) const {
    const auto known = findIn(mValues, name);
    return known == mValues.end() ? 0 : known->second;
}

std::string Bonus::toString() const {
    std::string description;
    for (const auto& [name, value] : mValues) {
        // A value of exactly 1 takes the singular: "speed" at 2 looks up IDS_BONUS_SPEED_PLURAL
        // and passes "+" and 2 separately.
        const std::string id = "IDS_BONUS_" + text::toUpper(name) + (value == 1 ? "_SINGULAR" : "_PLURAL");
        // Names without a translation stay out of the description but still count in getBonus.
        if (value != 0 && LocalisationManager::getInstance().hasTranslation(id)) {
            description += description.empty() ? "" : ", ";
            description += Locale::translate(id, {value < 0 ? "-" : "+", std::abs(value)});
        }
    }
    return description;
}

} // namespace tobrik
