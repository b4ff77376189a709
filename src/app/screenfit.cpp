#include "screenfit.h"

#include "platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <cmath>

namespace dolls {

qreal sceneScale(QSize client, QSize design)
{
    if (client.isEmpty() || design.isEmpty())
        return 1.0;
    const qreal fit = std::min(qreal(client.width()) / design.width(), qreal(client.height()) / design.height());
    return std::max(smallestSceneScale, std::floor(fit * 100.0 + 1e-6) / 100.0);
}

bool scalingChosenByUser()
{
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"}) {
        if (qEnvironmentVariableIsSet(name))
            return true;
    }
    return false;
}

qreal fitScenesToScreen()
{
    if (scalingChosenByUser())
        return 1.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    // The available geometry leaves out the desktop's panels; the frame is what the window
    // manager adds around a window (nothing where none runs: the window then takes the
    // available area itself). Both are in logical pixels, so a desktop that already scales
    // (a device pixel ratio of 2) gets the fit on top of its own factor.
    const QSize client = screen->availableGeometry().size().shrunkBy(windowFrameEstimate());
    const qreal scale = sceneScale(client);
    // Qt's scaling is the one place where every size, font, picture, hit test and
    // accessible rectangle is converted between logical and device pixels, so the fit is
    // Qt's global scale factor rather than a transform of our own. Qt reads that factor
    // from the environment before it knows the screen, and has no public call to set it
    // afterwards; this private one exists for exactly this and must run before the first
    // window is made.
    if (scale != 1.0)
        QHighDpiScaling::setGlobalFactor(scale);
    return scale;
}

} // namespace dolls
