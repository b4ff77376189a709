#pragma once

#include <QMargins>
#include <QSize>

namespace dolls {

// Every window's scene is laid out for an 800 x 600 screen, in logical pixels.
inline constexpr QSize designArea{800, 600};

// The smallest scale the scene is shrunk to on a screen shorter than the design area.
inline constexpr qreal smallestSceneScale = 0.75;

// The largest scale at which `design` fits into `client` with its proportions kept, in
// hundredths (rounded down, so the scene never overflows), and never below the smallest.
qreal sceneScale(QSize client, QSize design = designArea);

// True when the user or the desktop set Qt's own scaling, which then wins over fitting.
bool scalingChosenByUser();

// Chooses one scale for all the program's windows, so that the scene fills the client area
// of a maximised window on the screen the start menu opens on, and returns it. Call it once,
// after the application object exists and before the first window is made. Does nothing
// (and returns 1) where the user chose a scaling of their own.
qreal fitScenesToScreen();

} // namespace dolls
