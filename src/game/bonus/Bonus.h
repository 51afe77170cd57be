#pragma once

#include "platform/base/JsonText.h"

#include <string>
#include <utility>
#include <vector>

namespace tobrik {

/// A sum of bonus values by name, such as the hero's own and those of his equipment.
class Bonus final {
public:
    Bonus() = default;
    explicit Bonus(const Json& values) { addBonus(values); }

    /// Sets every value to 0.
    void reset();
    void reset(const Json& values);

    /// Takes an object of names and numbers.
    void addBonus(const Json& values);

    double getBonus(std::string_view name) const;

    /// The values in the player's language, in the order in which they were first added.
    std::string toString() const;

private:
    std::vector<std::pair<std::string, double>> mValues;
};

} // namespace tobrik
