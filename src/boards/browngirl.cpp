/*
 * Defines the brown girl's dress-up board as constant data: a table of garments, one empty
 * picture, a back button and a scale, gathered into one BoardDefinition that brownGirlBoard()
 * hands out. Each garment row gives an internal name, an image name, a size, then its start,
 * put-on and take-off rectangles, and a description. The description is marked with
 * QT_TRANSLATE_NOOP so that garmentName() can translate it later under the same "Garments"
 * context. The table's order is the layering order, so where two rows hold a pixel the earlier one
 * is the item picked.
 */
#include "boardwindow.h"

namespace dolls {

namespace {

// The brown girl's 29 garments, the top-most first. Her board has its own scale, one twip
// per unit, so every rectangle is in twips.
constexpr GarmentSpec items[] = {
    {"robe", "black-robe", {177, 322}, {10530, 5040, 1365, 1995}, {4680, 2340, 2625, 4785}, {10530, 5220, 1275, 2085}, QT_TRANSLATE_NOOP("Garments", "long black open robe with a small four-colour shield badge")},
    {"yglass", "red-round-glasses", {61, 26}, {2700, 8280, 1005, 465}, {5400, 1710, 1005, 465}, {2700, 8280, 1005, 465}, QT_TRANSLATE_NOOP("Garments", "glasses with circular red rims")},
    {"hat", "pointed-hat", {69, 92}, {1620, 7560, 735, 1275}, {5400, 270, 1095, 1635}, {1620, 7560, 735, 1275}, QT_TRANSLATE_NOOP("Garments", "black pointed hat")},
    {"flip", "yellow-flippers", {120, 88}, {1170, 6120, 1185, 1275}, {5130, 6930, 1815, 1365}, {1170, 6120, 1185, 1275}, QT_TRANSLATE_NOOP("Garments", "pair of yellow swimming flippers")},
    {"gog", "swimming-goggles", {63, 19}, {90, 6930, 915, 375}, {5490, 1710, 915, 375}, {90, 6930, 915, 375}, QT_TRANSLATE_NOOP("Garments", "swimming goggles with green lenses")},
    {"dress3", "white-dress", {97, 186}, {2430, 90, 1095, 1905}, {5220, 2520, 1545, 3075}, {2430, 90, 1005, 2085}, QT_TRANSLATE_NOOP("Garments", "white short-sleeved dress with an orange collar")},
    {"dress2", "blue-dress", {94, 184}, {2430, 5850, 1005, 2085}, {5220, 2520, 1545, 3075}, {2430, 5850, 1005, 2085}, QT_TRANSLATE_NOOP("Garments", "bright blue short-sleeved dress with a collar")},
    {"grdrs", "green-dress", {96, 182}, {2520, 3600, 1005, 1995}, {5220, 2520, 1545, 3075}, {2430, 3510, 1005, 2085}, QT_TRANSLATE_NOOP("Garments", "dark green short-sleeved dress with a collar and a small badge")},
    {"blushu", "blue-star-trainers", {107, 58}, {10530, 7560, 1005, 735}, {5400, 6840, 1545, 1005}, {10530, 7560, 1005, 735}, QT_TRANSLATE_NOOP("Garments", "pair of blue trainers with a yellow star")},
    {"boot", "green-rubber-boots", {104, 122}, {9180, 7290, 1005, 1185}, {5400, 5850, 1545, 1905}, {9180, 7290, 1005, 1185}, QT_TRANSLATE_NOOP("Garments", "pair of dark green rubber boots")},
    {"shu", "brown-shoes", {112, 58}, {9090, 6390, 1185, 645}, {5310, 6840, 1725, 1005}, {9090, 6390, 1185, 645}, QT_TRANSLATE_NOOP("Garments", "pair of brown lace-up shoes")},
    {"jacket", "black-fleece-jacket", {163, 154}, {9000, 4950, 1185, 1275}, {4860, 2250, 2265, 2355}, {9000, 4950, 1185, 1275}, QT_TRANSLATE_NOOP("Garments", "black zip-neck fleece jacket")},
    {"jeans", "teal-jeans", {98, 211}, {10530, 2880, 1095, 2085}, {5310, 3960, 1635, 3075}, {10530, 2880, 1095, 2085}, QT_TRANSLATE_NOOP("Garments", "teal jeans with a black belt")},
    {"skltrew", "grey-trousers", {108, 200}, {9180, 2790, 1095, 2085}, {5310, 3960, 1635, 3075}, {9180, 2790, 1095, 2085}, QT_TRANSLATE_NOOP("Garments", "grey trousers with a dark belt")},
    {"skulskirt", "grey-pleated-skirt", {95, 105}, {10530, 270, 1095, 1095}, {5220, 4050, 1455, 1635}, {10530, 270, 1095, 1095}, QT_TRANSLATE_NOOP("Garments", "grey pleated skirt with a dark belt")},
    {"purshrt", "purple-shorts", {87, 64}, {10260, 1800, 915, 915}, {5400, 4050, 1275, 1275}, {10260, 1800, 915, 915}, QT_TRANSLATE_NOOP("Garments", "purple shorts")},
    {"wtshort", "white-shorts", {89, 82}, {9270, 1800, 825, 825}, {5400, 4050, 1275, 1275}, {9270, 1800, 825, 825}, QT_TRANSLATE_NOOP("Garments", "white shorts")},
    {"skulshirt", "white-shirt-striped-tie", {160, 150}, {8820, 90, 1545, 1545}, {4770, 2430, 2445, 2085}, {9090, 270, 1275, 1365}, QT_TRANSLATE_NOOP("Garments", "white long-sleeved shirt with a red and yellow striped tie")},
    {"lngredsok", "orange-knee-socks", {98, 110}, {0, 5400, 1005, 1185}, {5400, 5850, 1545, 1815}, {0, 5400, 1005, 1185}, QT_TRANSLATE_NOOP("Garments", "pair of orange-red knee socks")},
    {"longwhtsok", "white-knee-socks", {104, 111}, {1260, 4590, 1005, 1185}, {5310, 6030, 1725, 1725}, {1260, 4590, 1005, 1185}, QT_TRANSLATE_NOOP("Garments", "pair of white knee socks")},
    {"Imsk3", "white-ankle-socks", {98, 74}, {1350, 3690, 915, 825}, {5400, 6660, 1545, 1005}, {1350, 3690, 915, 825}, QT_TRANSLATE_NOOP("Garments", "pair of white ankle socks with an orange stripe")},
    {"Imtent", "white-collar-shirt", {104, 126}, {2340, 2070, 1005, 1275}, {5130, 2430, 1635, 2085}, {2340, 2070, 1005, 1275}, QT_TRANSLATE_NOOP("Garments", "white short-sleeved shirt with a collar")},
    {"Imt2", "yellow-vneck-tshirt", {95, 119}, {1350, 2160, 915, 1095}, {5220, 2520, 1545, 1905}, {1350, 2160, 915, 1095}, QT_TRANSLATE_NOOP("Garments", "yellow V-neck T-shirt")},
    {"Imsok2", "blue-ankle-socks", {100, 65}, {0, 4410, 1005, 735}, {5400, 6660, 1545, 1005}, {0, 4410, 1005, 735}, QT_TRANSLATE_NOOP("Garments", "pair of blue ankle socks")},
    {"Imsok1", "cream-ankle-socks", {101, 67}, {180, 3690, 915, 645}, {5400, 6660, 1545, 1005}, {180, 3690, 915, 645}, QT_TRANSLATE_NOOP("Garments", "pair of cream ankle socks with a green stripe")},
    {"Imcatte", "cerise-cat-tshirt", {108, 132}, {180, 2070, 1005, 1185}, {5130, 2430, 1635, 2085}, {0, 2070, 1185, 1365}, QT_TRANSLATE_NOOP("Garments", "cerise T-shirt with a cream cat face")},
    {"Imvest", "pink-vest", {76, 120}, {1260, 180, 825, 1275}, {5400, 2520, 1185, 1815}, {1260, 180, 825, 1275}, QT_TRANSLATE_NOOP("Garments", "pale pink sleeveless top")},
    {"Imswpant", "swimsuit-bottom", {81, 63}, {180, 1260, 735, 645}, {5400, 3960, 1185, 1095}, {180, 1260, 735, 645}, QT_TRANSLATE_NOOP("Garments", "magenta swimsuit bottom")},
    {"Imswim", "swimsuit-top", {81, 72}, {90, 180, 825, 825}, {5310, 2520, 1275, 1185}, {90, 180, 825, 825}, QT_TRANSLATE_NOOP("Garments", "magenta swimsuit top with a blue whale")},
};

// A named picture that shows no garment, a 105 by 15 twip strip. It is listed apart from the
// garments, with one rectangle and no put-on or take-off rectangle.
constexpr EmptyPictureSpec emptyPictures[] = {
    {"Image1", {5310, 2430, 105, 15}},
};

// A scale of 1.0 each way makes board units and twips the same, so a row's three rectangles
// compare directly. Most rows repeat the start rectangle as the take-off one, so taking such an
// item off returns it exactly to where it began. The robe, the white and green dresses, the
// striped-tie shirt and the cat T-shirt differ, so even their first take-off moves them. The three
// dresses share one put-on rectangle, and so do the three ankle socks; worn together, the earlier
// row covers the later.
constexpr BoardDefinition board{
    WindowId::Frmbgirl,
    {"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {0, 8010, 1455, 1005}, pureGreen, oliveMNRegular(12), 0},
    {1.0f, 1.0f},
    items,
    emptyPictures,
};

} // namespace

// Every call returns the same constexpr object. It has static storage, like the tables it is built
// from, so a caller may keep the reference for the whole run.
const BoardDefinition &brownGirlBoard()
{
    return board;
}

} // namespace dolls
