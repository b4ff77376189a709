#include "boardwindow.h"

namespace dolls {

BoardWindow::BoardWindow(const BoardDefinition &board)
    : ProgramWindow(windowDefinition(board.window)), board_(board)
{
    addCommandButtons(this, {&board.back, 1});
}

const BoardDefinition &boardDefinition(WindowId id)
{
    switch (id) {
    case WindowId::Frmpinkboy:
        return pinkBoyBoard();
    case WindowId::Frmbgirl:
        return brownGirlBoard();
    case WindowId::Frmpgirl:
        return pinkGirlBoard();
    default:
        Q_ASSERT(id == WindowId::Frmbboy);
        return brownBoyBoard();
    }
}

} // namespace dolls
