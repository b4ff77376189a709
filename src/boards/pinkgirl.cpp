/*
 * Describes the pink girl's dressing board as constant data built at compile time: a table of
 * garments, and a board definition that binds the table to its window id and its way back to the
 * menu, both reached through one accessor. Each garment entry carries two names, a size pair,
 * three rectangles in twips and a description. In most entries the first and third rectangles are
 * equal. They differ only for the flippers, the bat, the pinstriped shirt, the cream socks and the
 * swimsuit bottom; for the bat the third is the first turned, 750 by 660 against 660 by 750, with
 * its corner moved 90 twips each way.
 */
#include "boardwindow.h"

namespace dolls {

namespace {

// The pink girl's 36 garments, the top-most first. All rectangles are in twips.
constexpr GarmentSpec items[] = {
    {"wtshu", "white-trainers", {106, 61}, {8460, 5490, 960, 645}, {5310, 6930, 1590, 915}, {8460, 5490, 960, 645}, QT_TRANSLATE_NOOP("Garments", "pair of white trainers")},
    {"boots", "green-rubber-boots", {104, 122}, {8460, 4050, 930, 1020}, {5310, 6030, 1560, 1830}, {8460, 4050, 930, 1020}, QT_TRANSLATE_NOOP("Garments", "pair of dark green rubber boots")},
    {"jacket", "black-fleece-jacket", {163, 154}, {9900, 3960, 1275, 1320}, {4680, 2340, 2445, 2310}, {9900, 3960, 1275, 1320}, QT_TRANSLATE_NOOP("Garments", "black zip-neck fleece jacket")},
    {"helmet", "cycle-helmet", {68, 79}, {10080, 3060, 750, 825}, {5310, 1260, 1110, 1185}, {10080, 3060, 750, 825}, QT_TRANSLATE_NOOP("Garments", "orange-red cycle helmet with a chin strap")},
    {"skates", "inline-skates", {102, 96}, {8730, 2790, 1005, 825}, {5310, 6480, 1530, 1440}, {8730, 2790, 1005, 825}, QT_TRANSLATE_NOOP("Garments", "pair of blue inline skates")},
    {"redshu", "brick-red-trainers", {106, 56}, {9450, 2070, 1050, 570}, {5310, 6930, 1590, 840}, {9450, 2070, 1050, 570}, QT_TRANSLATE_NOOP("Garments", "pair of brick-red lace-up trainers")},
    {"blushu", "blue-star-trainers", {107, 58}, {8100, 1890, 1065, 600}, {5310, 7020, 1605, 870}, {8100, 1890, 1065, 600}, QT_TRANSLATE_NOOP("Garments", "pair of blue trainers with a yellow star")},
    {"bbshoes", "black-sports-shoes", {101, 52}, {8100, 1080, 885, 510}, {5355, 6930, 1515, 780}, {8100, 1080, 885, 510}, QT_TRANSLATE_NOOP("Garments", "pair of black sports shoes")},
    {"mitt", "baseball-glove", {44, 53}, {10620, 180, 495, 585}, {4590, 4410, 675, 855}, {10620, 180, 495, 585}, QT_TRANSLATE_NOOP("Garments", "dark brown baseball glove")},
    {"Icecom", "white-camouflage-trousers", {103, 200}, {9630, 180, 915, 1650}, {5310, 4140, 1545, 3000}, {9630, 180, 915, 1650}, QT_TRANSLATE_NOOP("Garments", "white trousers with blue and navy camouflage patches")},
    {"gogs", "swimming-goggles", {63, 19}, {8820, 270, 675, 195}, {5400, 1800, 945, 285}, {8820, 270, 675, 195}, QT_TRANSLATE_NOOP("Garments", "swimming goggles with green lenses")},
    {"flip", "yellow-flippers", {120, 88}, {7830, 180, 915, 780}, {5040, 6840, 1815, 1410}, {7830, 180, 825, 780}, QT_TRANSLATE_NOOP("Garments", "pair of yellow swimming flippers")},
    {"bbsok", "black-knee-socks", {97, 101}, {2160, 6570, 735, 795}, {5400, 6120, 1455, 1515}, {2160, 6570, 735, 795}, QT_TRANSLATE_NOOP("Garments", "pair of black knee socks")},
    {"stetson", "cowboy-hat", {85, 51}, {2160, 6030, 555, 405}, {5220, 1170, 1275, 765}, {2160, 6030, 555, 405}, QT_TRANSLATE_NOOP("Garments", "white cowboy hat with a dark band")},
    {"bball", "baseball", {23, 23}, {2430, 3240, 255, 255}, {6840, 4590, 345, 345}, {2430, 3240, 255, 255}, QT_TRANSLATE_NOOP("Garments", "small light grey baseball")},
    {"jshort", "denim-shorts", {89, 99}, {1350, 6030, 705, 765}, {5310, 4050, 1335, 1485}, {1350, 6030, 705, 765}, QT_TRANSLATE_NOOP("Garments", "light blue denim shorts with a belt")},
    {"cbyshrt", "western-shirt", {151, 143}, {0, 5940, 1275, 1065}, {4860, 2430, 2265, 2145}, {0, 5940, 1275, 1065}, QT_TRANSLATE_NOOP("Garments", "orange-red long-sleeved western shirt with a bright green yoke and cuffs")},
    {"bbbat", "baseball-bat", {176, 128}, {180, 5130, 660, 750}, {6930, 4590, 2640, 1920}, {90, 5220, 750, 660}, QT_TRANSLATE_NOOP("Garments", "baseball bat, cream with a dark handle, lying diagonally")},
    {"Imgbbhat", "green-cap", {63, 41}, {1890, 3150, 405, 315}, {5400, 1350, 945, 615}, {1890, 3150, 405, 315}, QT_TRANSLATE_NOOP("Garments", "green cap")},
    {"Imgbbpants", "green-pinstripe-trousers", {95, 189}, {1890, 4320, 795, 1485}, {5310, 4140, 1425, 2835}, {1890, 4320, 795, 1485}, QT_TRANSLATE_NOOP("Garments", "green pinstriped trousers with a black belt")},
    {"Imgbbshirt", "green-pinstripe-shirt", {106, 122}, {1890, 2160, 780, 930}, {5045, 2430, 1590, 1830}, {1800, 2160, 870, 840}, QT_TRANSLATE_NOOP("Garments", "green pinstriped V-neck shirt")},
    {"Imgjeans", "teal-jeans", {98, 211}, {900, 4320, 840, 1455}, {5310, 4050, 1470, 3165}, {900, 4320, 840, 1455}, QT_TRANSLATE_NOOP("Garments", "teal jeans with a black belt")},
    {"imgyelsok", "yellow-knee-socks", {95, 114}, {90, 4320, 615, 645}, {5400, 5940, 1425, 1710}, {90, 4320, 615, 645}, QT_TRANSLATE_NOOP("Garments", "pair of yellow knee socks")},
    {"csock", "cream-ankle-socks", {101, 67}, {1800, 3780, 795, 465}, {5390, 6645, 1470, 1110}, {1800, 3780, 705, 465}, QT_TRANSLATE_NOOP("Garments", "pair of cream ankle socks with a green stripe")},
    {"wsock", "white-ankle-socks", {98, 74}, {900, 3780, 750, 480}, {5380, 6645, 1470, 1110}, {900, 3780, 750, 480}, QT_TRANSLATE_NOOP("Garments", "pair of white ankle socks with an orange stripe")},
    {"bsock", "blue-ankle-socks", {100, 65}, {90, 3780, 690, 435}, {5330, 6750, 1500, 975}, {90, 3780, 690, 435}, QT_TRANSLATE_NOOP("Garments", "pair of blue ankle socks")},
    {"wshort", "white-shorts", {89, 82}, {1440, 630, 705, 510}, {5310, 4140, 1305, 960}, {1440, 630, 705, 510}, QT_TRANSLATE_NOOP("Garments", "white shorts")},
    {"pshort", "purple-shorts", {87, 64}, {1530, 90, 675, 510}, {5310, 4050, 1305, 960}, {1530, 90, 675, 510}, QT_TRANSLATE_NOOP("Garments", "purple shorts")},
    {"Imodress", "orange-dress", {95, 184}, {990, 2160, 705, 1410}, {5220, 2480, 1410, 2715}, {990, 2160, 705, 1410}, QT_TRANSLATE_NOOP("Garments", "orange short-sleeved dress with a green collar")},
    {"bdress", "blue-dress", {94, 184}, {90, 2160, 690, 1365}, {5220, 2480, 1410, 2715}, {90, 2160, 690, 1365}, QT_TRANSLATE_NOOP("Garments", "bright blue short-sleeved dress with a collar")},
    {"polo", "white-collar-shirt", {104, 126}, {1710, 1260, 780, 825}, {5040, 2430, 1590, 1890}, {1710, 1260, 780, 825}, QT_TRANSLATE_NOOP("Garments", "white short-sleeved shirt with a collar")},
    {"ypuss", "yellow-cat-tshirt", {108, 133}, {900, 1260, 735, 825}, {5040, 2430, 1620, 1980}, {900, 1260, 735, 825}, QT_TRANSLATE_NOOP("Garments", "golden yellow T-shirt with a black cat face")},
    {"redpuss", "cerise-cat-tshirt", {108, 132}, {90, 1260, 735, 825}, {5040, 2430, 1620, 1980}, {90, 1260, 735, 825}, QT_TRANSLATE_NOOP("Garments", "cerise T-shirt with a cream cat face")},
    {"pinkvest", "pink-vest", {76, 120}, {900, 90, 510, 735}, {5310, 2520, 1140, 1800}, {900, 90, 510, 735}, QT_TRANSLATE_NOOP("Garments", "pale pink sleeveless top")},
    {"bikinibot", "swimsuit-bottom", {81, 63}, {90, 720, 585, 435}, {5310, 4100, 1215, 900}, {90, 720, 585, 495}, QT_TRANSLATE_NOOP("Garments", "magenta swimsuit bottom")},
    {"bikinitop", "swimsuit-top", {81, 72}, {90, 90, 675, 555}, {5220, 2610, 1305, 915}, {90, 90, 675, 555}, QT_TRANSLATE_NOOP("Garments", "magenta swimsuit top with a blue whale")},
};

// Binds the table to WindowId::Frmpgirl, taking the garments in the table's order. The back
// button, named Cmdback, sits at x 0, y 7740 twips and is 1455 by 1005 twips; at 1440 twips to the
// inch that is just over an inch wide and about 0.7 inch high. Its caption, like each garment
// description, is only marked for translation, here under the Buttons context. QT_TRANSLATE_NOOP
// keeps the English text in the constant, so the lookup has to happen where the text is shown.
constexpr BoardDefinition board{
    WindowId::Frmpgirl,
    {"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {0, 7740, 1455, 1005}, pureGreen, oliveMNRegular(12), 0},
    {1.0f, 1.0f},
    items,
};

} // namespace

// Hands out the one board definition. It is a namespace-scope constant with static storage, so the
// reference stays valid for the rest of the program and every call returns the same object.
const BoardDefinition &pinkGirlBoard()
{
    return board;
}

} // namespace dolls
