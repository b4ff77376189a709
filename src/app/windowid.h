#pragma once

#include <QtGlobal>
#include <QMetaType>
#include <array>
#include <cstddef>
#include <string_view>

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

// The row that belongs to a window in a table of rows keyed by their `window`: the one way
// every such table (windows, boards, sheets) is looked up. A window the table does not hold
// is a fault of the program, and stops it.
template <typename Row, std::size_t N>
constexpr const Row &rowOf(const Row (&rows)[N], WindowId window)
{
    for (const Row &row : rows) {
        if (row.window == window)
            return row;
    }
    qFatal("no table row for window %d", indexOf(window));
}

} // namespace dolls

// Carried in signals and in test data.
Q_DECLARE_METATYPE(dolls::WindowId)
