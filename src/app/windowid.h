#pragma once

#include <QMetaType>
#include <array>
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

constexpr int indexOf(WindowId id) { return static_cast<int>(id); }

} // namespace dolls

// Carried in signals and in test data.
Q_DECLARE_METATYPE(dolls::WindowId)
