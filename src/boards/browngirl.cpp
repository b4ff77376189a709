#include "boardwindow.h"

namespace dolls {

constexpr BoardDefinition board{
    WindowId::Frmbgirl,
    {"Cmdback", "BACK TO MENU", {0, 8010, 1455, 1005}, pureGreen, oliveMNRegular(12), 0},
};

const BoardDefinition &brownGirlBoard()
{
    return board;
}

} // namespace dolls
