#pragma once

class QWidget;

namespace abe {

// Keeps `window` inside its screen's free area each time it shows: a larger window shrinks
// (not below its layout's minimum) and moves in, with room left above it for a title bar,
// which a window manager adds only after the window is mapped.
void KeepOnScreen(QWidget* window);

} // namespace abe
