#pragma once

#include "windowid.h"

#include <span>

namespace dolls {

// One step of a navigation button.
struct NavStep {
    enum class Op { None, Show, Hide, EndProgram };
    Op op = Op::None;
    WindowId window = WindowId::Frmstart;
};

// A button that leads from one window to another, or ends the program. Its two steps run
// back to back in the order given. `onClose` marks the button whose steps also run when
// its window is closed from the title bar.
struct NavButton {
    WindowId owner;
    const char *control; // a menu button by name, or nullptr for the window's backButton()
    NavStep first;
    NavStep second;
    bool onClose;
};

std::span<const NavButton> navButtons();

} // namespace dolls
