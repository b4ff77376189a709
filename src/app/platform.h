#pragma once

#include <QMargins>

namespace dolls {

// True where something manages top-level windows (and so carries out a request to
// maximise); a bare X server has nothing that would.
bool hasWindowManager();

// What the window manager adds around a top-level window (title bar and borders), in
// logical pixels, estimated before any window exists; none where nothing manages windows.
QMargins windowFrameEstimate();

} // namespace dolls
