#include "boardwindow.h"

namespace dolls {

constexpr BoardDefinition board{
    WindowId::Frmpgirl,
    {"Cmdback", "BACK TO MENU", {0, 7740, 1455, 1005}, pureGreen, oliveMNRegular(12), 0},
    {1.0f, 1.0f},
    {}, // its garments come with its own table
};

const BoardDefinition &pinkGirlBoard()
{
    return board;
}

} // namespace dolls
