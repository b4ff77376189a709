#include "boardwindow.h"

namespace dolls {

constexpr BoardDefinition board{
    WindowId::Frmpinkboy,
    {"Cmdback", "BACK TO MENU", {90, 7470, 1725, 735}, pureGreen, newZuricaBold(12), 0},
    {1.0f, 1.0f},
    {}, // its garments come with its own table
};

const BoardDefinition &pinkBoyBoard()
{
    return board;
}

} // namespace dolls
