/*
 * Stores resource amounts in a short list that is searched from the front, and converts them to
 * and from JSON and into text for the player. Lookups and changes go through findResource and
 * setResource, which keep each type to one entry as long as setResources is not given duplicates.
 */
#include "system/browsergame/resources/ResourceBundle.h"

#include "platform/base/Numbers.h"
#include "system/locale/Locale.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tobrik {
namespace {

using Entry = ResourceBundle::Amounts::value_type;

} // namespace

// With 2 of a type in hand and a cost of 5, the result says 3. A type that is covered is not
// entered, and entries already in `missing` are kept unless a shortfall replaces them.
ResourceBundle ResourceBundle::MISSING(const ResourceBundle& have, const ResourceBundle& costs,
                                       ResourceBundle missing) {
    for (const auto& [type, cost] : costs.mResources) {
        if (const double shortfall = cost - have.getResource(type); shortfall > 0) {
            missing.setResource(type, shortfall);
        }
    }
    return missing;
}

std::string ResourceBundle::getResourceString(std::string_view type, double amount) {
    const auto name = sReverseMap.find(type);
    // A type without a name in the map goes into the text id as it is. Only an amount of exactly 1
    // takes the singular; 0 and 1.5 do not.
    const std::string textID =
        fmt::format("IDS_RESOURCE_{}{}", name != sReverseMap.end() ? name->second : type, amount == 1 ? "_SINGLE" : "");
    return fmt::format("{} {}", Locale::number(amount), Locale::translate(textID));
}

ResourceBundle::ResourceBundle(const Json& object) {
    fromObject(object);
}

void ResourceBundle::fromObject(const Json& object) {
    // A missing section thus leaves the bundle as it was.
    if (!object.is_object()) {
        return;
    }
    for (const auto& [type, amount] : object.items()) {
        if (amount.is_number()) {
            setResource(type, amount.get<double>());
        }
    }
}

Json ResourceBundle::toObject() const {
    Json object = Json::object();
    for (const auto& [type, amount] : mResources) {
        // A server may well refuse 3.0 where it expects 3.
        const int whole = toInt(amount);
        object[type] = whole == amount ? Json(whole) : Json(amount);
    }
    return object;
}

// Types that only this bundle has do not matter, and an empty `other` always fits.
bool ResourceBundle::fits(const ResourceBundle& other) const {
    return std::ranges::all_of(other.mResources,
                               [this](const Entry& entry) { return entry.second <= getResource(entry.first); });
}

std::optional<double> ResourceBundle::findResource(std::string_view type) const {
    const auto entry = std::ranges::find(mResources, type, &Entry::first);
    return entry != mResources.end() ? std::optional(entry->second) : std::nullopt;
}

void ResourceBundle::setResource(std::string_view type, double amount) {
    if (const auto entry = std::ranges::find(mResources, type, &Entry::first); entry != mResources.end()) {
        // The type keeps its place in the order; a new one goes to the end.
        entry->second = amount;
    } else {
        mResources.emplace_back(type, amount);
    }
}

std::string ResourceBundle::toString() const {
    std::vector<std::string> parts;
    for (const auto& [type, amount] : mResources) {
        if (toInt(amount) != 0) {
            parts.push_back(getResourceString(type, amount));
        }
    }
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) {
            // Three parts are joined as first, space, second, the "and" text, third. That text is
            // inserted as it is, so it must bring its own spaces.
            text += index + 1 == parts.size() ? Locale::translate("IDS_RESOURCE_TEXT_AND") : " ";
        }
        text += parts[index];
    }
    return text;
}

} // namespace tobrik
