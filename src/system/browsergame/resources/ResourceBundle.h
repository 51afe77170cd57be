#pragma once

#include "platform/base/StringMap.h"
#include "system/utils/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tobrik {

/// Amounts of several resources: a holding, a price, a reward or a shortfall. A type that it lacks counts as 0.
class ResourceBundle final {
public:
    /// Types and their amounts, in the order in which they were first set.
    using Amounts = std::vector<std::pair<std::string, double>>;

    /// The name of each type in text ids. The start-up fills it.
    static inline StringMap<std::string> sReverseMap;

    /// What `have` lacks to pay `costs`.
    static ResourceBundle MISSING(const ResourceBundle& have, const ResourceBundle& costs, ResourceBundle missing = {});

    /// One amount in the player's language, such as "3 tomatoes".
    static std::string getResourceString(std::string_view type, double amount);

    ResourceBundle() = default;
    explicit ResourceBundle(const Json& object);

    ResourceBundle clone() const { return *this; }

    /// Takes over every member that is a number.
    void fromObject(const Json& object);
    Json toObject() const;

    /// Whether this bundle holds at least as much of everything.
    bool fits(const ResourceBundle& other) const;

    const Amounts& getResources() const { return mResources; }
    void setResources(Amounts resources) { mResources = std::move(resources); }

    /// Nothing for a type that was never set.
    std::optional<double> findResource(std::string_view type) const;
    double getResource(std::string_view type) const { return findResource(type).value_or(0); }
    void setResource(std::string_view type, double amount);
    void addResource(std::string_view type, double amount) { setResource(type, getResource(type) + amount); }

    /// Such as "3 tomatoes and 1 emerald".
    std::string toString() const;

private:
    Amounts mResources;
};

} // namespace tobrik
