// The measurements that are more than a timed loop. Each needs a process that has not run the game yet, and returns
// whether it could be taken.
#pragma once

namespace ff {

bool MeasureFrames();
bool MeasureScreens();
bool MeasureDayOfPlay();
bool MeasureReloads();
bool MeasureLongDrawing();
bool MeasureWindow();
bool MeasureServer();
bool MeasureServerStore();
bool MeasureWebLayer();
bool MeasureServerMix();
bool MeasureServerPair();

} // namespace ff
