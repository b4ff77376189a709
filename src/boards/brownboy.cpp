/*
 * Holds the brown boy's dress-up board as constant data: one row per garment, and one board row
 * naming the window, its back button and the garment list, handed out through brownBoyBoard().
 * Each garment row carries two names, the picture's pixel size, a translatable description and the
 * three twip rectangles. BoardWindow paints from the last index down to the first, so the first
 * row is drawn over all the others. The take-off rectangle need not match the start one: the green
 * rubber boots start at x 2610, 840 wide, and come off to x 2250, 930 wide.
 */
#include "boardwindow.h"

namespace dolls {

namespace {

// The brown boy's 47 garments, the top-most first. All rectangles are in twips: start,
// put-on and take-off. Picture sizes are in pixels.
constexpr GarmentSpec items[] = {
    {"Imbkjk", "black-fleece-jacket", {163, 154}, {10170, 4680, 1455, 1275}, {4770, 2250, 2355, 2265}, {10080, 4410, 1395, 1335}, QT_TRANSLATE_NOOP("Garments", "black zip-neck fleece jacket")},
    {"Imblcoat", "navy-fleece-jacket", {163, 154}, {8550, 4680, 1365, 1140}, {4770, 2250, 2355, 2265}, {8730, 4500, 1395, 1335}, QT_TRANSLATE_NOOP("Garments", "navy blue zip-neck fleece jacket")},
    {"gilbert", "oval-ball", {57, 37}, {9720, 6300, 585, 375}, {6660, 4410, 855, 555}, {9720, 6300, 585, 375}, QT_TRANSLATE_NOOP("Garments", "dark red oval ball")},
    {"fbhel", "football-helmet", {70, 78}, {11250, 90, 510, 555}, {5310, 1260, 1050, 1170}, {11250, 90, 510, 555}, QT_TRANSLATE_NOOP("Garments", "red American-football helmet with a white face guard")},
    {"fbsoks", "yellow-flippers", {120, 88}, {90, 7830, 675, 735}, {5040, 6930, 1800, 1320}, {90, 7830, 675, 735}, QT_TRANSLATE_NOOP("Garments", "pair of yellow swimming flippers")},
    {"fbpants", "red-sports-trousers", {93, 139}, {2340, 7110, 855, 1275}, {5310, 4050, 1395, 2085}, {2340, 7110, 855, 1275}, QT_TRANSLATE_NOOP("Garments", "red knee-length sports trousers")},
    {"fbshirt", "yellow-tshirt-red-trim", {117, 123}, {8820, 6930, 1035, 1215}, {5040, 2430, 1755, 1845}, {8820, 6930, 1035, 1215}, QT_TRANSLATE_NOOP("Garments", "yellow T-shirt with red trim")},
    {"Imball", "red-ball", {61, 62}, {9000, 6300, 465, 480}, {4770, 6570, 915, 930}, {9000, 6300, 465, 480}, QT_TRANSLATE_NOOP("Garments", "red ball")},
    {"Imwtso", "white-trainers", {106, 61}, {1170, 7110, 1050, 555}, {5310, 6840, 1590, 860}, {1170, 7111, 1050, 555}, QT_TRANSLATE_NOOP("Garments", "pair of white trainers")},
    {"Imbat", "tennis-racket", {38, 145}, {8100, 1530, 390, 1185}, {4950, 4770, 570, 2175}, {8100, 1530, 390, 1185}, QT_TRANSLATE_NOOP("Garments", "tennis racket with a dark green frame")},
    {"Imtball", "tennis-ball", {23, 27}, {9720, 1440, 255, 315}, {6840, 4410, 345, 405}, {9720, 1440, 255, 315}, QT_TRANSLATE_NOOP("Garments", "yellow tennis ball")},
    {"Imgog", "swimming-goggles", {63, 19}, {9540, 990, 495, 195}, {5400, 1710, 945, 285}, {9540, 990, 495, 195}, QT_TRANSLATE_NOOP("Garments", "swimming goggles with green lenses")},
    {"Imjum", "blue-jumper", {158, 140}, {8730, 3240, 1200, 1290}, {4720, 2340, 2370, 2100}, {8730, 3240, 1200, 1290}, QT_TRANSLATE_NOOP("Garments", "plain blue jumper")},
    {"Imjer", "blue-zigzag-jumper", {158, 140}, {10080, 2880, 1290, 1290}, {4720, 2340, 2370, 2100}, {10080, 2880, 1290, 1290}, QT_TRANSLATE_NOOP("Garments", "blue jumper with a red zigzag band")},
    {"Imjamt", "pyjama-jacket", {154, 149}, {10080, 1440, 1140, 1305}, {4770, 2340, 2310, 2235}, {10080, 1440, 1140, 1305}, QT_TRANSLATE_NOOP("Garments", "turquoise pyjama jacket with buttons and a breast pocket")},
    {"Imtrktop", "tracksuit-top", {151, 143}, {10170, 180, 1095, 1245}, {4770, 2340, 2265, 2145}, {10170, 180, 1095, 1245}, QT_TRANSLATE_NOOP("Garments", "blue zip-up tracksuit top")},
    {"Imridehat", "riding-hat", {62, 78}, {7470, 1350, 480, 555}, {5400, 1260, 930, 1170}, {7470, 1350, 480, 555}, QT_TRANSLATE_NOOP("Garments", "dark riding hat with a chin strap")},
    {"Imhelmet", "cycle-helmet", {68, 79}, {9450, 90, 570, 645}, {5310, 1170, 1020, 1275}, {9450, 90, 570, 645}, QT_TRANSLATE_NOOP("Garments", "orange-red cycle helmet with a chin strap")},
    {"Imskate", "inline-skates", {102, 96}, {90, 6840, 915, 900}, {5365, 6410, 1530, 1440}, {90, 6840, 915, 900}, QT_TRANSLATE_NOOP("Garments", "pair of blue inline skates")},
    {"Imshirt", "light-blue-zip-top", {149, 139}, {8100, 0, 1245, 1275}, {4860, 2340, 2235, 2085}, {8100, 0, 1245, 1275}, QT_TRANSLATE_NOOP("Garments", "light blue zip-up top with a collar")},
    {"Imtrkbot", "tracksuit-trousers", {109, 200}, {8730, 1440, 915, 1650}, {5220, 3960, 1635, 3000}, {8730, 1440, 915, 1650}, QT_TRANSLATE_NOOP("Garments", "blue tracksuit trousers")},
    {"Imboots", "green-rubber-boots", {104, 122}, {2610, 4140, 840, 1020}, {5310, 5940, 1560, 1830}, {2250, 4140, 930, 1020}, QT_TRANSLATE_NOOP("Garments", "pair of dark green rubber boots")},
    {"Imjod", "jodhpurs", {97, 199}, {3330, 5220, 915, 1635}, {5310, 4070, 1455, 2985}, {3330, 5220, 915, 1635}, QT_TRANSLATE_NOOP("Garments", "beige jodhpurs")},
    {"Imyjer", "yellow-polo-neck", {146, 134}, {6840, 90, 1200, 1110}, {4840, 2340, 2190, 2010}, {6840, 90, 1200, 1110}, QT_TRANSLATE_NOOP("Garments", "yellow polo-neck jumper")},
    {"Imjamtr", "pyjama-trousers", {106, 202}, {2160, 5220, 960, 1680}, {5310, 4050, 1560, 3000}, {2160, 5220, 930, 1560}, QT_TRANSLATE_NOOP("Garments", "turquoise pyjama trousers")},
    {"Imjean", "jeans", {102, 198}, {1080, 5040, 915, 1635}, {5310, 4050, 1560, 3000}, {1080, 5040, 930, 1560}, QT_TRANSLATE_NOOP("Garments", "dark blue jeans")},
    {"Imcomg", "camouflage-trousers", {104, 200}, {90, 5130, 930, 1560}, {5310, 4050, 1560, 3000}, {90, 5130, 930, 1560}, QT_TRANSLATE_NOOP("Garments", "camouflage trousers")},
    {"Imrdshu", "brick-red-trainers", {106, 56}, {1170, 4320, 1050, 570}, {5310, 6840, 1590, 840}, {1170, 4320, 1050, 570}, QT_TRANSLATE_NOOP("Garments", "pair of brick-red lace-up trainers")},
    {"Imflip", "white-shorts", {89, 82}, {2790, 2430, 735, 510}, {5290, 4050, 1305, 960}, {2790, 2430, 735, 510}, QT_TRANSLATE_NOOP("Garments", "white shorts")},
    {"Imftboot", "football-boots", {101, 52}, {2250, 3510, 1155, 555}, {5385, 6840, 1515, 870}, {2250, 3510, 1155, 555}, QT_TRANSLATE_NOOP("Garments", "pair of black football boots with yellow stripes")},
    {"Imbrnshu", "brown-shoes", {112, 58}, {1170, 3510, 1050, 600}, {5310, 6750, 1680, 870}, {1170, 3510, 1050, 600}, QT_TRANSLATE_NOOP("Garments", "pair of brown lace-up shoes")},
    {"Imbushu", "blue-star-trainers", {107, 58}, {180, 3510, 885, 600}, {5310, 6840, 1605, 870}, {180, 3510, 885, 600}, QT_TRANSLATE_NOOP("Garments", "pair of blue trainers with a yellow star")},
    {"Imwtsrt", "yellow-knee-socks", {95, 114}, {90, 4230, 795, 735}, {5390, 5940, 1470, 1650}, {90, 4320, 705, 600}, QT_TRANSLATE_NOOP("Garments", "pair of yellow knee socks")},
    {"Imprshrt", "purple-shorts", {87, 64}, {1980, 2340, 705, 555}, {5310, 4050, 1305, 960}, {1980, 2340, 675, 600}, QT_TRANSLATE_NOOP("Garments", "purple shorts")},
    {"Imbksrt", "green-shorts", {90, 80}, {1170, 2340, 735, 570}, {5320, 4050, 1350, 1200}, {1170, 2330, 735, 570}, QT_TRANSLATE_NOOP("Garments", "dark green shorts")},
    {"Imosht", "orange-shirt", {149, 136}, {90, 2340, 1065, 1050}, {4830, 2340, 2235, 2040}, {90, 2340, 1055, 1060}, QT_TRANSLATE_NOOP("Garments", "orange long-sleeved shirt with a collar")},
    {"Imwtt", "white-collar-shirt", {104, 126}, {3870, 1260, 930, 1095}, {5070, 2340, 1605, 1965}, {3780, 1260, 855, 975}, QT_TRANSLATE_NOOP("Garments", "white short-sleeved shirt with a collar")},
    {"Imtargt", "red-target-tshirt", {107, 130}, {2790, 1260, 975, 1095}, {5040, 2430, 1605, 1965}, {2790, 1260, 975, 1095}, QT_TRANSLATE_NOOP("Garments", "red T-shirt with a target print")},
    {"Imredt", "red-tshirt", {107, 131}, {1890, 1260, 885, 1065}, {5040, 2340, 1605, 1965}, {1890, 1260, 855, 975}, QT_TRANSLATE_NOOP("Garments", "red T-shirt")},
    {"Imgt", "green-tshirt", {107, 122}, {990, 1260, 885, 1020}, {5120, 2430, 1605, 1830}, {990, 1260, 885, 1020}, QT_TRANSLATE_NOOP("Garments", "green T-shirt")},
    {"Imyt", "yellow-vneck-tshirt", {95, 119}, {90, 1260, 855, 975}, {5190, 2475, 1425, 1785}, {90, 1260, 855, 975}, QT_TRANSLATE_NOOP("Garments", "yellow V-neck T-shirt")},
    {"Imcrmsk", "cream-ankle-socks", {101, 67}, {3870, 90, 855, 465}, {5405, 6660, 1485, 915}, {3870, 90, 855, 465}, QT_TRANSLATE_NOOP("Garments", "pair of cream ankle socks with a green stripe")},
    {"Imwtsk", "white-ankle-socks", {98, 74}, {2970, 0, 840, 570}, {5390, 6570, 1470, 1110}, {2970, 0, 840, 570}, QT_TRANSLATE_NOOP("Garments", "pair of white ankle socks with an orange stripe")},
    {"Imftsk", "orange-knee-socks", {98, 110}, {2070, 0, 840, 930}, {5390, 5940, 1470, 1650}, {2070, 0, 840, 930}, QT_TRANSLATE_NOOP("Garments", "pair of orange-red knee socks")},
    {"Impbsok", "pale-blue-ankle-socks", {100, 72}, {1170, 90, 825, 465}, {5390, 6540, 1500, 1080}, {1170, 90, 825, 465}, QT_TRANSLATE_NOOP("Garments", "pair of pale blue ankle socks")},
    {"Imsktbrd", "skateboard", {174, 55}, {90, 720, 1275, 465}, {4950, 6930, 2610, 825}, {90, 720, 1275, 465}, QT_TRANSLATE_NOOP("Garments", "orange skateboard")},
    {"Imblsok", "blue-ankle-socks", {100, 65}, {180, 90, 870, 525}, {5365, 6670, 1500, 975}, {180, 90, 870, 525}, QT_TRANSLATE_NOOP("Garments", "pair of blue ankle socks")},
};

// The board row. BoardWindow looks up Frmbboy's window definition for its caption, colour and
// client size. It builds the button row, with its object name, translatable caption, twip
// rectangle, colour and font, as its only command button, and keeps that button as its way back to
// the menu. The wardrobe is built from the garment array, so its items keep the order above. At 96
// pixels per inch, 15 twips make a pixel: the button's 1725 by 735 twips are 115 by 49 pixels, and
// the oval ball's put-on rectangle, 855 by 555, is its 57 by 37 picture.
constexpr BoardDefinition board{
    WindowId::Frmbboy,
    {"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {3330, 7560, 1725, 735}, pureGreen, newZuricaBold(12), 0},
    {1.0f, 1.0f},
    items,
};

} // namespace

// The board is a constant with static storage, so the reference stays valid for the whole run.
// BoardWindow keeps it as a reference in board_ and reads the garment rows through it without
// copying them.
const BoardDefinition &brownBoyBoard()
{
    return board;
}

} // namespace dolls
