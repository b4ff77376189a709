#pragma once

#include "app/controls.h"
#include "app/programwindow.h"

namespace dolls {

// What makes one dress-up board: its window and its BACK TO MENU button.
struct BoardDefinition {
    WindowId window;
    CommandButtonSpec back;
};

const BoardDefinition &brownBoyBoard();
const BoardDefinition &pinkBoyBoard();
const BoardDefinition &brownGirlBoard();
const BoardDefinition &pinkGirlBoard();

// The board of a board window.
const BoardDefinition &boardDefinition(WindowId id);

// A dress-up board: the doll on its field and the way back to the menu.
class BoardWindow : public ProgramWindow
{
    Q_OBJECT
public:
    explicit BoardWindow(const BoardDefinition &board);

    const BoardDefinition &board() const { return board_; }

private:
    const BoardDefinition &board_;
};

} // namespace dolls
