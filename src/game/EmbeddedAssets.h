#pragma once

// What the game needs before its loaders run. These files are read at once from the data folder.

namespace tobrik::EmbeddedAsset {

constexpr const char* LOGO = "embedded/logo.jpg";
constexpr const char* LOGO_HD = "embedded/logo_hd.jpg";
constexpr const char* VIGNETTE = "embedded/vignette.png";
constexpr const char* LOGO_WATER = "embedded/logo_water.png";

} // namespace tobrik::EmbeddedAsset

namespace tobrik::EmbeddedSounds {

constexpr const char* CLICK = "embedded/click.mp3";
constexpr const char* COLLECT = "embedded/collect.mp3";
constexpr const char* COLLECT2 = "embedded/collect2.mp3";
constexpr const char* CUT = "embedded/cut.mp3";
constexpr const char* HIT = "embedded/hit.mp3";
constexpr const char* HIT2 = "embedded/hit2.mp3";
constexpr const char* TURBO = "embedded/turbo.mp3";

} // namespace tobrik::EmbeddedSounds
