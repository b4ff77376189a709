#include "program.h"

#include "app/accessibility.h"
#include "app/helpwindow.h"
#include "app/startmenu.h"
#include "boards/boardwindow.h"
#include "boards/garmentaccessible.h"
#include "printing/sheetwindow.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace dolls {

void installAccessibleFactories()
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureButtonAccessibleFactory);
        QAccessible::installFactory(boardAccessibleFactory);
        QAccessible::installFactory(sheetPictureAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

std::unique_ptr<ProgramWindow> buildProgramWindow(WindowId id, PrintService &printing)
{
    installAccessibleFactories();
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
        return std::make_unique<SheetWindow>(sheetDefinition(id), printing);
    case WindowId::Frmhelpdoll:
        return std::make_unique<HelpWindow>();
    }
    Q_UNREACHABLE();
}

ProgramWindows::ProgramWindows(PrinterSource source, std::chrono::milliseconds limit)
    : WindowRegistry([this](WindowId id) { return buildProgramWindow(id, *printing_); }),
      printing_(std::make_unique<PrintService>(std::move(source), limit))
{
}

int ProgramWindows::exec()
{
    const int code = QApplication::exec();
    if (!printing_->settle(std::chrono::seconds(2))) {
        qWarning("leaving while the printer still holds an abandoned page");
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace dolls
