/*
 * Defines the pink boy's dress-up board as constant data: 30 garment rows, top-most first, a back
 * button and a per-axis scale, returned as one BoardDefinition by pinkBoyBoard(). Its put-on and
 * take-off rectangles are in board units, which are smaller than twips, so their numbers run
 * larger than the twips they cover. Descriptions are marked for the "Garments" translation context
 * and become the names assistive tools read. The plain red T-shirt and the target-print one carry
 * Binding::Reversed, so for them a click takes off and a double click puts on.
 */
#include "boardwindow.h"

namespace dolls {

namespace {

// The pink boy's 30 garments, the top-most first. Start rectangles are in twips; put-on
// and take-off rectangles in the board's own units, a little less than a twip each way.
constexpr GarmentSpec items[] = {
    {"glass2", "red-round-glasses", {61, 26}, {2250, 1800, 915, 465}, {5632, 2055, 938, 482}, {2308, 1868, 938, 482}, QT_TRANSLATE_NOOP("Garments", "glasses with circular red rims")},
    {"glass1", "blue-round-glasses", {61, 26}, {2160, 1170, 915, 465}, {5632, 2055, 938, 482}, {2215, 1214, 938, 482}, QT_TRANSLATE_NOOP("Garments", "glasses with circular light blue rims")},
    {"Imgrobe", "black-robe", {177, 322}, {9180, 90, 1185, 1905}, {4801, 2615, 2693, 4967}, {9417, 93, 1215, 1977}, QT_TRANSLATE_NOOP("Garments", "long black open robe with a small four-colour shield badge")},
    {"Imblkct", "black-fleece-jacket", {163, 154}, {7740, 360, 1365, 1455}, {4893, 2615, 2416, 2538}, {7940, 373, 1400, 1510}, QT_TRANSLATE_NOOP("Garments", "black zip-neck fleece jacket")},
    {"Imbrownshu", "brown-shoes", {112, 58}, {2520, 3870, 1095, 735}, {5539, 7287, 1677, 1043}, {2585, 4017, 1123, 762}, QT_TRANSLATE_NOOP("Garments", "pair of brown lace-up shoes")},
    {"Imboot", "green-rubber-boots", {104, 122}, {2430, 5220, 1005, 1095}, {5539, 6539, 1585, 1790}, {2492, 5418, 1031, 1136}, QT_TRANSLATE_NOOP("Garments", "pair of dark green rubber boots")},
    {"Imgwtshu", "white-trainers", {106, 61}, {9270, 7110, 1095, 735}, {5539, 7380, 1585, 1043}, {9510, 7380, 1123, 762}, QT_TRANSLATE_NOOP("Garments", "pair of white trainers")},
    {"Imshoe", "blue-star-trainers", {107, 58}, {9270, 6300, 1005, 645}, {5539, 7380, 1585, 856}, {9510, 6539, 1031, 669}, QT_TRANSLATE_NOOP("Garments", "pair of blue trainers with a yellow star")},
    {"Imflip", "yellow-flippers", {120, 88}, {10440, 6300, 915, 915}, {5262, 7380, 1862, 1416}, {10710, 6539, 938, 949}, QT_TRANSLATE_NOOP("Garments", "pair of yellow swimming flippers")},
    {"Imgwtshort", "white-shorts", {89, 82}, {9450, 5220, 915, 825}, {5539, 4484, 1400, 1230}, {9694, 5418, 938, 856}, QT_TRANSLATE_NOOP("Garments", "white shorts")},
    {"Imshort", "green-shorts", {90, 80}, {9360, 4140, 915, 825}, {5447, 4484, 1492, 1323}, {9602, 4297, 938, 856}, QT_TRANSLATE_NOOP("Garments", "dark green shorts")},
    {"Igtr", "red-tshirt", {107, 131}, {10530, 5040, 915, 1185}, {5262, 2802, 1677, 1977}, {10802, 5138, 938, 1230}, QT_TRANSLATE_NOOP("Garments", "red T-shirt"), Binding::Reversed},
    {"Imgt", "red-target-tshirt", {107, 130}, {10530, 3690, 915, 1095}, {5262, 2802, 1677, 1977}, {10802, 3830, 938, 1136}, QT_TRANSLATE_NOOP("Garments", "red T-shirt with a target print"), Binding::Reversed},
    {"Imgog", "swimming-goggles", {63, 19}, {9180, 3240, 645, 285}, {5632, 2055, 938, 295}, {9417, 3363, 661, 295}, QT_TRANSLATE_NOOP("Garments", "swimming goggles with green lenses")},
    {"Imgwizhat", "pointed-hat", {69, 92}, {9990, 2070, 555, 825}, {5539, 840, 1031, 1323}, {10248, 2148, 569, 856}, QT_TRANSLATE_NOOP("Garments", "black pointed hat")},
    {"Imghogshrt", "white-shirt-striped-tie", {160, 150}, {10440, 90, 1275, 1275}, {4893, 2709, 2508, 2444}, {10710, 93, 1308, 1323}, QT_TRANSLATE_NOOP("Garments", "white long-sleeved shirt with a red and yellow striped tie")},
    {"Imgskltrew", "grey-trousers", {108, 200}, {10620, 1620, 1005, 1725}, {5447, 4484, 1677, 3098}, {10895, 1681, 1031, 1790}, QT_TRANSLATE_NOOP("Garments", "grey trousers with a dark belt")},
    {"Imjean", "teal-jeans", {98, 211}, {1260, 5310, 1005, 1545}, {5539, 4484, 1585, 3191}, {1661, 5481, 1031, 2070}, QT_TRANSLATE_NOOP("Garments", "teal jeans with a black belt")},
    {"Imftbts", "football-boots", {101, 52}, {180, 5310, 915, 645}, {5539, 7287, 1585, 1043}, {276, 5698, 1031, 762}, QT_TRANSLATE_NOOP("Garments", "pair of black football boots with yellow stripes")},
    {"Imgftsk", "yellow-knee-socks", {95, 114}, {1170, 4140, 825, 915}, {5632, 6539, 1492, 1697}, {1384, 4390, 754, 949}, QT_TRANSLATE_NOOP("Garments", "pair of yellow knee socks")},
    {"Imghel", "football-helmet", {70, 78}, {180, 4500, 645, 645}, {5539, 1588, 1123, 1230}, {184, 4671, 661, 669}, QT_TRANSLATE_NOOP("Garments", "red American-football helmet with a white face guard")},
    {"Imgftpts", "red-sports-trousers", {93, 139}, {1170, 2430, 825, 1185}, {5447, 4484, 1492, 2164}, {1296, 2615, 1031, 1416}, QT_TRANSLATE_NOOP("Garments", "red knee-length sports trousers")},
    {"Imgftshrt", "yellow-tshirt-red-trim", {117, 123}, {90, 3150, 915, 1095}, {5262, 2709, 1769, 1977}, {92, 3269, 938, 1136}, QT_TRANSLATE_NOOP("Garments", "yellow T-shirt with red trim")},
    {"bbshoes", "black-sports-shoes", {101, 52}, {1620, 0, 975, 510}, {5539, 7473, 1646, 809}, {1846, 93, 907, 529}, QT_TRANSLATE_NOOP("Garments", "pair of black sports shoes")},
    {"bbbat", "baseball-bat", {176, 128}, {1080, 90, 585, 750}, {7201, 4951, 1600, 1993}, {1015, 93, 677, 778}, QT_TRANSLATE_NOOP("Garments", "baseball bat, cream with a dark handle, lying diagonally")},
    {"Imgbbpants", "green-pinstripe-trousers", {95, 189}, {90, 1440, 795, 1485}, {5539, 4484, 1554, 3036}, {90, 1530, 795, 1485}, QT_TRANSLATE_NOOP("Garments", "green pinstriped trousers with a black belt")},
    {"Imgbbshirt", "green-pinstripe-shirt", {106, 122}, {0, 0, 780, 930}, {5262, 2709, 1723, 1993}, {0, 0, 800, 965}, QT_TRANSLATE_NOOP("Garments", "green pinstriped V-neck shirt")},
    {"Imgbbhat", "green-cap", {63, 41}, {0, 990, 435, 315}, {5632, 1681, 1000, 513}, {0, 1027, 415, 326}, QT_TRANSLATE_NOOP("Garments", "green cap")},
    {"bball", "baseball", {23, 23}, {540, 990, 315, 315}, {7109, 4951, 415, 420}, {646, 1121, 261, 264}, QT_TRANSLATE_NOOP("Garments", "small light grey baseball")},
    {"Imwtt", "white-collar-shirt", {104, 126}, {1260, 1170, 750, 915}, {5262, 2709, 1605, 1965}, {1260, 1080, 855, 975}, QT_TRANSLATE_NOOP("Garments", "white short-sleeved shirt with a collar")},
};

// Each board unit is this many twips across and down. For the red-rimmed glasses, the take-off
// rectangle 2308, 1868, 938 by 482, multiplied by 0.9747 across and 0.9634 down, gives about 2250,
// 1800, 914 by 464. That is within a twip of their start rectangle, 2250, 1800, 915 by 465. The
// back button is 1725 by 735 twips at 90, 7470. No empty pictures are listed, so that member is
// left at its default.
constexpr BoardDefinition board{
    WindowId::Frmpinkboy,
    {"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {90, 7470, 1725, 735}, pureGreen, newZuricaBold(12), 0},
    {0.9747476577758789f, 0.9633502960205078f},
    items,
};

} // namespace

// Every call returns the same constexpr object with static storage, so callers may keep the
// reference for the whole run. Both red T-shirts share the put-on rectangle 5262, 2802, 1677 by
// 1977; worn together, the plain one, listed first, covers the target one.
const BoardDefinition &pinkBoyBoard()
{
    return board;
}

} // namespace dolls
