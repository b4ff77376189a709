/*
 * Holds the fixed table of navigation buttons, each a pair of steps run in order. Start-menu
 * buttons are matched by their names; every other row uses its window's backButton(). The rows put
 * hide and show in different orders, and only the exit button and the back buttons also run their
 * steps when their window is closed from the title bar.
 */
#include "navigation.h"

namespace dolls {

namespace {

using W = WindowId;
using Op = NavStep::Op;

// Small constexpr helpers so each row reads as its two steps.
constexpr NavStep show(W w) { return {Op::Show, w}; }
constexpr NavStep hide(W w) { return {Op::Hide, w}; }

// Nineteen rows: ten for the start menu and one back button for each of the nine other windows.
// The exit row's second step is a default NavStep, Op::None.
constexpr NavButton buttons[] = {
    // the start menu's picture buttons
    {W::Frmstart, "bboybutton", hide(W::Frmstart), show(W::Frmbboy), false},
    {W::Frmstart, "boypbutton", hide(W::Frmstart), show(W::Frmpinkboy), false},
    {W::Frmstart, "bgirlbutton", show(W::Frmbgirl), hide(W::Frmstart), false},
    {W::Frmstart, "pgirlbutton", show(W::Frmpgirl), hide(W::Frmstart), false},
    {W::Frmstart, "boytogbut", hide(W::Frmstart), show(W::Frmbyscloth), false},
    {W::Frmstart, "gtogbut", hide(W::Frmstart), show(W::Frmglscloth), false},
    {W::Frmstart, "mtogbut", show(W::Frmmore), hide(W::Frmstart), false},
    {W::Frmstart, "dollyprint", hide(W::Frmstart), show(W::Frmdoll), false},
    {W::Frmstart, "Image1", hide(W::Frmstart), show(W::Frmhelpdoll), false},
    {W::Frmstart, "EXITBUT", {Op::EndProgram, W::Frmstart}, {}, true},
    // the buttons back to the menu, each window's own
    {W::Frmbboy, nullptr, show(W::Frmstart), hide(W::Frmbboy), true},
    {W::Frmpinkboy, nullptr, hide(W::Frmpinkboy), show(W::Frmstart), true},
    {W::Frmbgirl, nullptr, hide(W::Frmbgirl), show(W::Frmstart), true},
    {W::Frmpgirl, nullptr, hide(W::Frmpgirl), show(W::Frmstart), true},
    {W::Frmdoll, nullptr, hide(W::Frmdoll), show(W::Frmstart), true},
    {W::Frmbyscloth, nullptr, hide(W::Frmbyscloth), show(W::Frmstart), true},
    {W::Frmglscloth, nullptr, hide(W::Frmglscloth), show(W::Frmstart), true},
    {W::Frmmore, nullptr, hide(W::Frmmore), show(W::Frmstart), true},
    {W::Frmhelpdoll, nullptr, hide(W::Frmhelpdoll), show(W::Frmstart), true},
};

} // namespace

std::span<const NavButton> navButtons()
{
    // The static array converts to a span over all its rows; it lives for the whole run, so the
    // span never dangles.
    return buttons;
}

} // namespace dolls
