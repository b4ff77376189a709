#include "windowregistry.h"

#include "platform.h"
#include "programwindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace dolls {

WindowRegistry::WindowRegistry(Factory factory) : factory_(std::move(factory))
{
    Q_ASSERT(factory_);
}

WindowRegistry::~WindowRegistry() = default;

ProgramWindow *WindowRegistry::window(WindowId id) const
{
    return slots_[indexOf(id)].get();
}

ProgramWindow &WindowRegistry::instance(WindowId id)
{
    auto &slot = slots_[indexOf(id)];
    if (!slot) {
        slot = factory_(id);
        Q_ASSERT(slot && slot->id() == id);
        connectButtons(*slot);
        slot->formLoad();
    }
    return *slot;
}

void WindowRegistry::connectButtons(ProgramWindow &window)
{
    for (const NavButton &button : navButtons()) {
        if (button.owner != window.id())
            continue;
        QAbstractButton *control = button.control
            ? window.findChild<QAbstractButton *>(QLatin1String(button.control), Qt::FindDirectChildrenOnly)
            : window.backButton();
        Q_ASSERT_X(control, windowName(window.id()), "navigation button missing from its window");
        if (control) {
            connect(control, &QAbstractButton::clicked, this, [this, &button] { run(button); });
            // A press comes a moment before its click: the window it opens is built then,
            // and reads its pictures meanwhile, to be up as soon as the click comes.
            for (const NavStep *step : {&button.first, &button.second}) {
                if (step->op == NavStep::Op::Show)
                    connect(control, &QAbstractButton::pressed, this, [this, target = step->window] { instance(target); });
            }
        }
        if (button.onClose)
            connect(&window, &ProgramWindow::closeRequested, this, [this, &button] { run(button); });
    }
}

void WindowRegistry::run(const NavButton &button)
{
    runStep(button.first);
    runStep(button.second);
}

void WindowRegistry::runStep(const NavStep &step)
{
    switch (step.op) {
    case NavStep::Op::None:
        break;
    case NavStep::Op::Show:
        show(step.window);
        break;
    case NavStep::Op::Hide:
        hide(step.window);
        break;
    case NavStep::Op::EndProgram:
        endProgram();
        break;
    }
}

void WindowRegistry::show(WindowId id)
{
    ProgramWindow &window = instance(id);
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
        return;
    }
    bool &shownBefore = shownBefore_[indexOf(id)];
    if (!shownBefore) {
        shownBefore = true;
        const WindowDefinition &definition = window.definition();
        if (definition.maximised) {
            // Nothing carries out a request to maximise on a bare X server or a headless
            // platform: the window then takes the whole available screen itself.
            const QScreen *screen = window.screen();
            if (hasWindowManager() || !screen)
                window.setGeometry(window.restoredGeometry());
            else
                window.setGeometry(screen->availableGeometry());
            window.showMaximized();
        } else {
            if (definition.placement != Placement::SystemDefault)
                window.setGeometry(window.restoredGeometry());
            window.show();
        }
    } else {
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        if (window.isMaximized()) {
            // A new surface on Wayland starts in the normal state whatever the window's own
            // says: ask for maximised afresh.
            window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
            window.showMaximized();
        } else {
            window.show();
        }
    }
    window.activateWindow();
}

void WindowRegistry::hide(WindowId id)
{
    instance(id).hideAndRelease();
}

void WindowRegistry::endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace dolls
