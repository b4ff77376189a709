#include "boardwindow.h"

namespace dolls {

constexpr BoardDefinition board{
    WindowId::Frmbboy,
    {"Cmdback", "BACK TO MENU", {3330, 7560, 1725, 735}, pureGreen, newZuricaBold(12), 0},
};

const BoardDefinition &brownBoyBoard()
{
    return board;
}

} // namespace dolls
