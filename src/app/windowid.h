#pragma once

#include <QtGlobal>
#include <QMetaType>
#include <array>

namespace dolls {

// The program's ten windows. Each exists at most once per run (see WindowRegistry).
enum class WindowId {
    Frmstart,
    Frmbboy,
    Frmpinkboy,
    Frmbgirl,
    Frmpgirl,
    Frmdoll,
    Frmbyscloth,
    Frmglscloth,
    Frmmore,
    Frmhelpdoll,
};

inline constexpr int windowCount = 10;

inline constexpr std::array<WindowId, windowCount> allWindows{
    WindowId::Frmstart,    WindowId::Frmbboy,     WindowId::Frmpinkboy, WindowId::Frmbgirl,
    WindowId::Frmpgirl,    WindowId::Frmdoll,     WindowId::Frmbyscloth, WindowId::Frmglscloth,
    WindowId::Frmmore,     WindowId::Frmhelpdoll,
};

// The dress-up boards and the printable sheets, in the order of allWindows.
inline constexpr std::array<WindowId, 4> boardWindows{
    WindowId::Frmbboy, WindowId::Frmpinkboy, WindowId::Frmbgirl, WindowId::Frmpgirl,
};
inline constexpr std::array<WindowId, 4> sheetWindows{
    WindowId::Frmdoll, WindowId::Frmbyscloth, WindowId::Frmglscloth, WindowId::Frmmore,
};

constexpr int indexOf(WindowId id) { return static_cast<int>(id); }

// The window's identifier, also its object name ("Frmbboy").
constexpr const char *windowName(WindowId id)
{
    constexpr const char *names[windowCount] = {"Frmstart", "Frmbboy", "Frmpinkboy", "Frmbgirl", "Frmpgirl",
                                                "Frmdoll", "Frmbyscloth", "Frmglscloth", "Frmmore", "Frmhelpdoll"};
    return names[indexOf(id)];
}

// The row that belongs to a window in a list of rows keyed by their `window`. A window the
// list does not hold is a fault of the program, and stops it.
template <typename Rows>
const auto &rowOf(const Rows &rows, WindowId window)
{
    for (const auto &row : rows) {
        if (row.window == window)
            return row;
    }
    qFatal("no row for window %s", windowName(window));
}

} // namespace dolls

// Carried in signals and in test data.
Q_DECLARE_METATYPE(dolls::WindowId)
