#pragma once

namespace tobrik::bench {

class Report;

/// The peak with all levels loaded, and the growth over many runs. The peak is the process's, so this comes first.
void measureMemory(Report& report);

/// Of each level: the time of a frame and of a tick, the allocations and the draw calls.
void measureLevels(Report& report);

/// The display list against SDL's renderer.
void measureSprites(Report& report);

/// The way to the main menu against opening a window. It needs a display.
void measureLaunch(Report& report);

} // namespace tobrik::bench
