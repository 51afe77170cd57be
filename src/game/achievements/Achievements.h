#pragma once

#include <string_view>

/// The kinds of deed that count toward achievements.
namespace tobrik::Achievements {

constexpr std::string_view SPIDER = "spider";
constexpr std::string_view MONKEY = "monkey";
constexpr std::string_view LAVADROP = "lavadrop";
constexpr std::string_view STALA = "stala";
constexpr std::string_view BADBAT = "badbat";
constexpr std::string_view SPEED_TOBRIK = "speedTobrik";
constexpr std::string_view FIREBIRD = "firebird";
constexpr std::string_view GHOST = "ghost";

/// May solve achievements, and so pay their rewards.
void increase(std::string_view type, double value);

} // namespace tobrik::Achievements
