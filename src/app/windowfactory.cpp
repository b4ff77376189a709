/*
 * Builds a new window for an identifier: the start menu, a dress-up board or a printable sheet
 * made from that window's definition row, or the help window.
 */
#include "boards/boardwindow.h"
#include "helpwindow.h"
#include "printing/sheetwindow.h"
#include "startmenu.h"
#include "windowregistry.h"

namespace dolls {

std::unique_ptr<ProgramWindow> buildWindow(WindowId id)
{
    switch (id) {
    case WindowId::Frmstart:
        return std::make_unique<StartMenu>();
    case WindowId::Frmbboy:
    case WindowId::Frmpinkboy:
    case WindowId::Frmbgirl:
    case WindowId::Frmpgirl:
        return std::make_unique<BoardWindow>(boardDefinition(id));
    case WindowId::Frmdoll:
    case WindowId::Frmbyscloth:
    case WindowId::Frmglscloth:
    case WindowId::Frmmore:
        return std::make_unique<SheetWindow>(sheetDefinition(id));
    case WindowId::Frmhelpdoll:
        return std::make_unique<HelpWindow>();
    }
    // Every case above returns, so only a value outside the enumeration gets here.
    Q_UNREACHABLE();
}

} // namespace dolls
