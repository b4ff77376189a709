#pragma once

#include "navigation.h"
#include "windowid.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>

namespace dolls {

class ProgramWindow;

// Owns the single instance of each window for the whole run. A window is built by the
// first show or hide that names it, or by a press on a button that shows it, and is only
// ever hidden, never destroyed, until the registry itself goes at the end of the program.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<ProgramWindow>(WindowId)>;

    // The factory builds each window from its definition, the first time it is named.
    explicit WindowRegistry(Factory factory);
    ~WindowRegistry() override;

    void show(WindowId id);
    void hide(WindowId id);
    void endProgram();

    // Runs a navigation button's steps, in order.
    void run(const NavButton &button);

    ProgramWindow *window(WindowId id) const; // nullptr while not built
    bool isBuilt(WindowId id) const { return window(id) != nullptr; }

private:
    ProgramWindow &instance(WindowId id);
    void connectButtons(ProgramWindow &window);
    void runStep(const NavStep &step);

    Factory factory_;
    std::array<std::unique_ptr<ProgramWindow>, windowCount> slots_;
    std::array<bool, windowCount> shownBefore_{};
};

} // namespace dolls
