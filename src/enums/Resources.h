#pragma once

#include <array>
#include <string_view>
#include <utility>

/// The types of resource that a player can hold.
namespace tobrik::Resources {

constexpr const char* BULBFLY = "bulbfly";
constexpr const char* TOMATO = "tomato";
constexpr const char* MTX = "mtx"; ///< emeralds
constexpr const char* HELMET = "helmet";

/// Each type with the name of its constant, from which its text ids are made.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> reverse{
    {{BULBFLY, "BULBFLY"}, {TOMATO, "TOMATO"}, {MTX, "MTX"}, {HELMET, "HELMET"}}};

} // namespace tobrik::Resources
