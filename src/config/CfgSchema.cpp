/*
 * Holds the program's configuration schema, one table ended by a kCfgKindEnd row, and maps
 * stored-draw slots and fields to value row ids by arithmetic. Each draw section has the same
 * shape: a section row, then 14 items that each carry exactly one value row, with ids running on
 * without gaps. The three Draw functions build on one another and never search the table, so they
 * are right only while the draw ids keep that fixed stride. Ids are not table positions: ids 12 to
 * 16 do not occur, so from id 17 on an id exceeds the row's index in g_cfgSchema.
 */
#include "config/CfgSchema.h"

// Rows in file order. Number rows: kind, id, lower bound, upper bound, default.
// Item rows: kind, id, value count, 0, 0, key.
constinit const CfgSchemaRow g_cfgSchema[] = {
    {kCfgKindSection, 0, 0, 0, 0, "Settings"},
    {kCfgKindItem, 1, 5, 0, 0, "MainWindowPos"},
    {kCfgKindNum, 2, 0, 2000, 197, nullptr},  // window x
    {kCfgKindNum, 3, 0, 2000, 142, nullptr},  // window y
    {kCfgKindNum, 4, 0, 10, 630, nullptr},    // window width
    {kCfgKindNum, 5, 0, 10, 460, nullptr},    // window height
    {kCfgKindNum, 6, 0, 0, 0, nullptr},       // window was maximized
    {kCfgKindItem, 7, 4, 0, 0, "Font"},
    {kCfgKindString, 8, 0, 0, 0, "System"},
    {kCfgKindNum, 9, 6, 40, 12, nullptr},
    {kCfgKindNum, 10, 0, 1000, 400, nullptr},
    {kCfgKindBool, 11, 0, 0, 0, nullptr},

    {kCfgKindSection, 17, 0, 0, 0, "Ziehung #0"},
    {kCfgKindItem, 18, 1, 0, 0, "0-GQ-5-er_MitZz:"},
    {kCfgKindNum, 19, 0, 0, 5522930, nullptr},
    {kCfgKindItem, 20, 1, 0, 0, "0-GQ-5-erOhneZz:"},
    {kCfgKindNum, 21, 0, 0, 455860, nullptr},
    {kCfgKindItem, 22, 1, 0, 0, "0-GQ-4-er_MitZz:"},
    {kCfgKindNum, 23, 0, 0, 17850, nullptr},
    {kCfgKindItem, 24, 1, 0, 0, "0-GQ-4-erOhneZz:"},
    {kCfgKindNum, 25, 0, 0, 5690, nullptr},
    {kCfgKindItem, 26, 1, 0, 0, "0-GQ-3-er_MitZz:"},
    {kCfgKindNum, 27, 0, 0, 2920, nullptr},
    {kCfgKindItem, 28, 1, 0, 0, "0-GQ-3-erOhneZz:"},
    {kCfgKindNum, 29, 0, 0, 1300, nullptr},
    {kCfgKindItem, 30, 1, 0, 0, "0-ZZ:"},
    {kCfgKindNum, 31, 0, 0, 39, nullptr},
    {kCfgKindItem, 32, 1, 0, 0, "0-Z6:"},
    {kCfgKindNum, 33, 0, 0, 49, nullptr},
    {kCfgKindItem, 34, 1, 0, 0, "0-Z5:"},
    {kCfgKindNum, 35, 0, 0, 46, nullptr},
    {kCfgKindItem, 36, 1, 0, 0, "0-Z4:"},
    {kCfgKindNum, 37, 0, 0, 42, nullptr},
    {kCfgKindItem, 38, 1, 0, 0, "0-Z3:"},
    {kCfgKindNum, 39, 0, 0, 36, nullptr},
    {kCfgKindItem, 40, 1, 0, 0, "0-Z2:"},
    {kCfgKindNum, 41, 0, 0, 29, nullptr},
    {kCfgKindItem, 42, 1, 0, 0, "0-Z1:"},
    {kCfgKindNum, 43, 0, 0, 24, nullptr},
    {kCfgKindItem, 44, 1, 0, 0, "Ziehung#0:"},
    {kCfgKindString, 45, 0, 0, 0, "05.01.2011"},

    {kCfgKindSection, 46, 0, 0, 0, "Ziehung #1"},
    {kCfgKindItem, 47, 1, 0, 0, "1-GQ-5-er_MitZz:"},
    {kCfgKindNum, 48, 0, 0, 7268130, nullptr},
    {kCfgKindItem, 49, 1, 0, 0, "1-GQ-5-erOhneZz:"},
    {kCfgKindNum, 50, 0, 0, 316500, nullptr},
    {kCfgKindItem, 51, 1, 0, 0, "1-GQ-4-er_MitZz:"},
    {kCfgKindNum, 52, 0, 0, 20110, nullptr},
    {kCfgKindItem, 53, 1, 0, 0, "1-GQ-4-erOhneZz:"},
    {kCfgKindNum, 54, 0, 0, 3810, nullptr},
    {kCfgKindItem, 55, 1, 0, 0, "1-GQ-3-er_MitZz:"},
    {kCfgKindNum, 56, 0, 0, 2880, nullptr},
    {kCfgKindItem, 57, 1, 0, 0, "1-GQ-3-erOhneZz:"},
    {kCfgKindNum, 58, 0, 0, 890, nullptr},
    {kCfgKindItem, 59, 1, 0, 0, "1-ZZ:"},
    {kCfgKindNum, 60, 0, 0, 36, nullptr},
    {kCfgKindItem, 61, 1, 0, 0, "1-Z6:"},
    {kCfgKindNum, 62, 0, 0, 41, nullptr},
    {kCfgKindItem, 63, 1, 0, 0, "1-Z5:"},
    {kCfgKindNum, 64, 0, 0, 33, nullptr},
    {kCfgKindItem, 65, 1, 0, 0, "1-Z4:"},
    {kCfgKindNum, 66, 0, 0, 32, nullptr},
    {kCfgKindItem, 67, 1, 0, 0, "1-Z3:"},
    {kCfgKindNum, 68, 0, 0, 27, nullptr},
    {kCfgKindItem, 69, 1, 0, 0, "1-Z2:"},
    {kCfgKindNum, 70, 0, 0, 26, nullptr},
    {kCfgKindItem, 71, 1, 0, 0, "1-Z1:"},
    {kCfgKindNum, 72, 0, 0, 23, nullptr},
    {kCfgKindItem, 73, 1, 0, 0, "Ziehung#1:"},
    {kCfgKindString, 74, 0, 0, 0, "08.01.2011"},

    {kCfgKindSection, 75, 0, 0, 0, "Ziehung #2"},
    {kCfgKindItem, 76, 1, 0, 0, "2-GQ-5-er_MitZz:"},
    {kCfgKindNum, 77, 0, 0, 1206420, nullptr},
    {kCfgKindItem, 78, 1, 0, 0, "2-GQ-5-erOhneZz:"},
    {kCfgKindNum, 79, 0, 0, 156330, nullptr},
    {kCfgKindItem, 80, 1, 0, 0, "2-GQ-4-er_MitZz:"},
    {kCfgKindNum, 81, 0, 0, 8030, nullptr},
    {kCfgKindItem, 82, 1, 0, 0, "2-GQ-4-erOhneZz:"},
    {kCfgKindNum, 83, 0, 0, 3080, nullptr},
    {kCfgKindItem, 84, 1, 0, 0, "2-GQ-3-er_MitZz:"},
    {kCfgKindNum, 85, 0, 0, 1530, nullptr},
    {kCfgKindItem, 86, 1, 0, 0, "2-GQ-3-erOhneZz:"},
    {kCfgKindNum, 87, 0, 0, 900, nullptr},
    {kCfgKindItem, 88, 1, 0, 0, "2-ZZ:"},
    {kCfgKindNum, 89, 0, 0, 4, nullptr},
    {kCfgKindItem, 90, 1, 0, 0, "2-Z6:"},
    {kCfgKindNum, 91, 0, 0, 28, nullptr},
    {kCfgKindItem, 92, 1, 0, 0, "2-Z5:"},
    {kCfgKindNum, 93, 0, 0, 23, nullptr},
    {kCfgKindItem, 94, 1, 0, 0, "2-Z4:"},
    {kCfgKindNum, 95, 0, 0, 22, nullptr},
    {kCfgKindItem, 96, 1, 0, 0, "2-Z3:"},
    {kCfgKindNum, 97, 0, 0, 12, nullptr},
    {kCfgKindItem, 98, 1, 0, 0, "2-Z2:"},
    {kCfgKindNum, 99, 0, 0, 8, nullptr},
    {kCfgKindItem, 100, 1, 0, 0, "2-Z1:"},
    {kCfgKindNum, 101, 0, 0, 2, nullptr},
    {kCfgKindItem, 102, 1, 0, 0, "Ziehung#2:"},
    {kCfgKindString, 103, 0, 0, 0, "12.01.2011"},

    {kCfgKindSection, 104, 0, 0, 0, "Ziehung #3"},
    {kCfgKindItem, 105, 1, 0, 0, "3-GQ-5-er_MitZz:"},
    {kCfgKindNum, 106, 0, 0, 7091660, nullptr},
    {kCfgKindItem, 107, 1, 0, 0, "3-GQ-5-erOhneZz:"},
    {kCfgKindNum, 108, 0, 0, 303430, nullptr},
    {kCfgKindItem, 109, 1, 0, 0, "3-GQ-4-er_MitZz:"},
    {kCfgKindNum, 110, 0, 0, 20480, nullptr},
    {kCfgKindItem, 111, 1, 0, 0, "3-GQ-4-erOhneZz:"},
    {kCfgKindNum, 112, 0, 0, 3900, nullptr},
    {kCfgKindItem, 113, 1, 0, 0, "3-GQ-3-er_MitZz:"},
    {kCfgKindNum, 114, 0, 0, 2880, nullptr},
    {kCfgKindItem, 115, 1, 0, 0, "3-GQ-3-erOhneZz:"},
    {kCfgKindNum, 116, 0, 0, 880, nullptr},
    {kCfgKindItem, 117, 1, 0, 0, "3-ZZ:"},
    {kCfgKindNum, 118, 0, 0, 29, nullptr},
    {kCfgKindItem, 119, 1, 0, 0, "3-Z6:"},
    {kCfgKindNum, 120, 0, 0, 38, nullptr},
    {kCfgKindItem, 121, 1, 0, 0, "3-Z5:"},
    {kCfgKindNum, 122, 0, 0, 33, nullptr},
    {kCfgKindItem, 123, 1, 0, 0, "3-Z4:"},
    {kCfgKindNum, 124, 0, 0, 26, nullptr},
    {kCfgKindItem, 125, 1, 0, 0, "3-Z3:"},
    {kCfgKindNum, 126, 0, 0, 21, nullptr},
    {kCfgKindItem, 127, 1, 0, 0, "3-Z2:"},
    {kCfgKindNum, 128, 0, 0, 13, nullptr},
    {kCfgKindItem, 129, 1, 0, 0, "3-Z1:"},
    {kCfgKindNum, 130, 0, 0, 12, nullptr},
    {kCfgKindItem, 131, 1, 0, 0, "Ziehung#3:"},
    {kCfgKindString, 132, 0, 0, 0, "15.01.2011"},

    {kCfgKindSection, 133, 0, 0, 0, "Ziehung #4"},
    {kCfgKindItem, 134, 1, 0, 0, "4-GQ-5-er_MitZz:"},
    {kCfgKindNum, 135, 0, 0, 5838570, nullptr},
    {kCfgKindItem, 136, 1, 0, 0, "4-GQ-5-erOhneZz:"},
    {kCfgKindNum, 137, 0, 0, 399480, nullptr},
    {kCfgKindItem, 138, 1, 0, 0, "4-GQ-4-er_MitZz:"},
    {kCfgKindNum, 139, 0, 0, 19840, nullptr},
    {kCfgKindItem, 140, 1, 0, 0, "4-GQ-4-erOhneZz:"},
    {kCfgKindNum, 141, 0, 0, 5270, nullptr},
    {kCfgKindItem, 142, 1, 0, 0, "4-GQ-3-er_MitZz:"},
    {kCfgKindNum, 143, 0, 0, 2700, nullptr},
    {kCfgKindItem, 144, 1, 0, 0, "4-GQ-3-erOhneZz:"},
    {kCfgKindNum, 145, 0, 0, 1150, nullptr},
    {kCfgKindItem, 146, 1, 0, 0, "4-ZZ:"},
    {kCfgKindNum, 147, 0, 0, 23, nullptr},
    {kCfgKindItem, 148, 1, 0, 0, "4-Z6:"},
    {kCfgKindNum, 149, 0, 0, 35, nullptr},
    {kCfgKindItem, 150, 1, 0, 0, "4-Z5:"},
    {kCfgKindNum, 151, 0, 0, 34, nullptr},
    {kCfgKindItem, 152, 1, 0, 0, "4-Z4:"},
    {kCfgKindNum, 153, 0, 0, 29, nullptr},
    {kCfgKindItem, 154, 1, 0, 0, "4-Z3:"},
    {kCfgKindNum, 155, 0, 0, 8, nullptr},
    {kCfgKindItem, 156, 1, 0, 0, "4-Z2:"},
    {kCfgKindNum, 157, 0, 0, 6, nullptr},
    {kCfgKindItem, 158, 1, 0, 0, "4-Z1:"},
    {kCfgKindNum, 159, 0, 0, 5, nullptr},
    {kCfgKindItem, 160, 1, 0, 0, "Ziehung#4:"},
    {kCfgKindString, 161, 0, 0, 0, "19.01.2011"},

    {kCfgKindSection, 162, 0, 0, 0, "Ziehung #5"},
    {kCfgKindItem, 163, 1, 0, 0, "5-GQ-5-er_MitZz:"},
    {kCfgKindNum, 164, 0, 0, 1353450, nullptr},
    {kCfgKindItem, 165, 1, 0, 0, "5-GQ-5-erOhneZz:"},
    {kCfgKindNum, 166, 0, 0, 146480, nullptr},
    {kCfgKindItem, 167, 1, 0, 0, "5-GQ-4-er_MitZz:"},
    {kCfgKindNum, 168, 0, 0, 7730, nullptr},
    {kCfgKindItem, 169, 1, 0, 0, "5-GQ-4-erOhneZz:"},
    {kCfgKindNum, 170, 0, 0, 2760, nullptr},
    {kCfgKindItem, 171, 1, 0, 0, "5-GQ-3-er_MitZz:"},
    {kCfgKindNum, 172, 0, 0, 1380, nullptr},
    {kCfgKindItem, 173, 1, 0, 0, "5-GQ-3-erOhneZz:"},
    {kCfgKindNum, 174, 0, 0, 800, nullptr},
    {kCfgKindItem, 175, 1, 0, 0, "5-ZZ:"},
    {kCfgKindNum, 176, 0, 0, 11, nullptr},
    {kCfgKindItem, 177, 1, 0, 0, "5-Z6:"},
    {kCfgKindNum, 178, 0, 0, 35, nullptr},
    {kCfgKindItem, 179, 1, 0, 0, "5-Z5:"},
    {kCfgKindNum, 180, 0, 0, 23, nullptr},
    {kCfgKindItem, 181, 1, 0, 0, "5-Z4:"},
    {kCfgKindNum, 182, 0, 0, 19, nullptr},
    {kCfgKindItem, 183, 1, 0, 0, "5-Z3:"},
    {kCfgKindNum, 184, 0, 0, 14, nullptr},
    {kCfgKindItem, 185, 1, 0, 0, "5-Z2:"},
    {kCfgKindNum, 186, 0, 0, 7, nullptr},
    {kCfgKindItem, 187, 1, 0, 0, "5-Z1:"},
    {kCfgKindNum, 188, 0, 0, 3, nullptr},
    {kCfgKindItem, 189, 1, 0, 0, "Ziehung#5:"},
    {kCfgKindString, 190, 0, 0, 0, "22.01.2011"},

    {kCfgKindSection, 191, 0, 0, 0, "Ziehung #6"},
    {kCfgKindItem, 192, 1, 0, 0, "1-GQ-5-er_MitZz:"},
    {kCfgKindNum, 193, 0, 0, 15121390, nullptr},
    {kCfgKindItem, 194, 1, 0, 0, "1-GQ-5-erOhneZz:"},
    {kCfgKindNum, 195, 0, 0, 448040, nullptr},
    {kCfgKindItem, 196, 1, 0, 0, "1-GQ-4-er_MitZz:"},
    {kCfgKindNum, 197, 0, 0, 20850, nullptr},
    {kCfgKindItem, 198, 1, 0, 0, "1-GQ-4-erOhneZz:"},
    {kCfgKindNum, 199, 0, 0, 5170, nullptr},
    {kCfgKindItem, 200, 1, 0, 0, "1-GQ-3-er_MitZz:"},
    {kCfgKindNum, 201, 0, 0, 2440, nullptr},
    {kCfgKindItem, 202, 1, 0, 0, "1-GQ-3-erOhneZz:"},
    {kCfgKindNum, 203, 0, 0, 1130, nullptr},
    {kCfgKindItem, 204, 1, 0, 0, "6-ZZ:"},
    {kCfgKindNum, 205, 0, 0, 25, nullptr},
    {kCfgKindItem, 206, 1, 0, 0, "6-Z6:"},
    {kCfgKindNum, 207, 0, 0, 37, nullptr},
    {kCfgKindItem, 208, 1, 0, 0, "6-Z5:"},
    {kCfgKindNum, 209, 0, 0, 34, nullptr},
    {kCfgKindItem, 210, 1, 0, 0, "6-Z4:"},
    {kCfgKindNum, 211, 0, 0, 28, nullptr},
    {kCfgKindItem, 212, 1, 0, 0, "6-Z3:"},
    {kCfgKindNum, 213, 0, 0, 23, nullptr},
    {kCfgKindItem, 214, 1, 0, 0, "6-Z2:"},
    {kCfgKindNum, 215, 0, 0, 22, nullptr},
    {kCfgKindItem, 216, 1, 0, 0, "6-Z1:"},
    {kCfgKindNum, 217, 0, 0, 6, nullptr},
    {kCfgKindItem, 218, 1, 0, 0, "Ziehung#6:"},
    {kCfgKindString, 219, 0, 0, 0, "26.01.2011"},

    {kCfgKindSection, 220, 0, 0, 0, "Ziehung #7"},
    {kCfgKindItem, 221, 1, 0, 0, "7-GQ-5-er_MitZz:"},
    {kCfgKindNum, 222, 0, 0, 5130050, nullptr},
    {kCfgKindItem, 223, 1, 0, 0, "7-GQ-5-erOhneZz:"},
    {kCfgKindNum, 224, 0, 0, 294890, nullptr},
    {kCfgKindItem, 225, 1, 0, 0, "7-GQ-4-er_MitZz:"},
    {kCfgKindNum, 226, 0, 0, 24710, nullptr},
    {kCfgKindItem, 227, 1, 0, 0, "7-GQ-4-erOhneZz:"},
    {kCfgKindNum, 228, 0, 0, 4850, nullptr},
    {kCfgKindItem, 229, 1, 0, 0, "7-GQ-3-er_MitZz:"},
    {kCfgKindNum, 230, 0, 0, 3030, nullptr},
    {kCfgKindItem, 231, 1, 0, 0, "7-GQ-3-erOhneZz:"},
    {kCfgKindNum, 232, 0, 0, 1130, nullptr},
    {kCfgKindItem, 233, 1, 0, 0, "7-ZZ:"},
    {kCfgKindNum, 234, 0, 0, 22, nullptr},
    {kCfgKindItem, 235, 1, 0, 0, "7-Z6:"},
    {kCfgKindNum, 236, 0, 0, 45, nullptr},
    {kCfgKindItem, 237, 1, 0, 0, "7-Z5:"},
    {kCfgKindNum, 238, 0, 0, 35, nullptr},
    {kCfgKindItem, 239, 1, 0, 0, "7-Z4:"},
    {kCfgKindNum, 240, 0, 0, 30, nullptr},
    {kCfgKindItem, 241, 1, 0, 0, "7-Z3:"},
    {kCfgKindNum, 242, 0, 0, 21, nullptr},
    {kCfgKindItem, 243, 1, 0, 0, "7-Z2:"},
    {kCfgKindNum, 244, 0, 0, 11, nullptr},
    {kCfgKindItem, 245, 1, 0, 0, "7-Z1:"},
    {kCfgKindNum, 246, 0, 0, 8, nullptr},
    {kCfgKindItem, 247, 1, 0, 0, "Ziehung#7:"},
    {kCfgKindString, 248, 0, 0, 0, "29.01.2011"},

    {kCfgKindSection, 249, 0, 0, 0, "Ziehung #8"},
    {kCfgKindItem, 250, 1, 0, 0, "8-GQ-5-er_MitZz:"},
    {kCfgKindNum, 251, 0, 0, 7786620, nullptr},
    {kCfgKindItem, 252, 1, 0, 0, "8-GQ-5-erOhneZz:"},
    {kCfgKindNum, 253, 0, 0, 321350, nullptr},
    {kCfgKindItem, 254, 1, 0, 0, "8-GQ-4-er_MitZz:"},
    {kCfgKindNum, 255, 0, 0, 23140, nullptr},
    {kCfgKindItem, 256, 1, 0, 0, "8-GQ-4-erOhneZz:"},
    {kCfgKindNum, 257, 0, 0, 4890, nullptr},
    {kCfgKindItem, 258, 1, 0, 0, "8-GQ-3-er_MitZz:"},
    {kCfgKindNum, 259, 0, 0, 3150, nullptr},
    {kCfgKindItem, 260, 1, 0, 0, "8-GQ-3-erOhneZz:"},
    {kCfgKindNum, 261, 0, 0, 1130, nullptr},
    {kCfgKindItem, 262, 1, 0, 0, "8-ZZ:"},
    {kCfgKindNum, 263, 0, 0, 35, nullptr},
    {kCfgKindItem, 264, 1, 0, 0, "8-Z6:"},
    {kCfgKindNum, 265, 0, 0, 46, nullptr},
    {kCfgKindItem, 266, 1, 0, 0, "8-Z5:"},
    {kCfgKindNum, 267, 0, 0, 34, nullptr},
    {kCfgKindItem, 268, 1, 0, 0, "8-Z4:"},
    {kCfgKindNum, 269, 0, 0, 22, nullptr},
    {kCfgKindItem, 270, 1, 0, 0, "8-Z3:"},
    {kCfgKindNum, 271, 0, 0, 17, nullptr},
    {kCfgKindItem, 272, 1, 0, 0, "8-Z2:"},
    {kCfgKindNum, 273, 0, 0, 15, nullptr},
    {kCfgKindItem, 274, 1, 0, 0, "8-Z1:"},
    {kCfgKindNum, 275, 0, 0, 6, nullptr},
    {kCfgKindItem, 276, 1, 0, 0, "Ziehung#8:"},
    {kCfgKindString, 277, 0, 0, 0, "02.02.2011"},

    {kCfgKindSection, 278, 0, 0, 0, "Ziehung #9"},
    {kCfgKindItem, 279, 1, 0, 0, "9-GQ-5-er_MitZz:"},
    {kCfgKindNum, 280, 0, 0, 3393820, nullptr},
    {kCfgKindItem, 281, 1, 0, 0, "9-GQ-5-erOhneZz:"},
    {kCfgKindNum, 282, 0, 0, 248360, nullptr},
    {kCfgKindItem, 283, 1, 0, 0, "9-GQ-4-er_MitZz:"},
    {kCfgKindNum, 284, 0, 0, 10610, nullptr},
    {kCfgKindItem, 285, 1, 0, 0, "9-GQ-4-erOhneZz:"},
    {kCfgKindNum, 286, 0, 0, 3860, nullptr},
    {kCfgKindItem, 287, 1, 0, 0, "9-GQ-3-er_MitZz:"},
    {kCfgKindNum, 288, 0, 0, 1620, nullptr},
    {kCfgKindItem, 289, 1, 0, 0, "9-GQ-3-erOhneZz:"},
    {kCfgKindNum, 290, 0, 0, 950, nullptr},
    {kCfgKindItem, 291, 1, 0, 0, "9-ZZ:"},
    {kCfgKindNum, 292, 0, 0, 19, nullptr},
    {kCfgKindItem, 293, 1, 0, 0, "9-Z6:"},
    {kCfgKindNum, 294, 0, 0, 41, nullptr},
    {kCfgKindItem, 295, 1, 0, 0, "9-Z5:"},
    {kCfgKindNum, 296, 0, 0, 35, nullptr},
    {kCfgKindItem, 297, 1, 0, 0, "9-Z4:"},
    {kCfgKindNum, 298, 0, 0, 34, nullptr},
    {kCfgKindItem, 299, 1, 0, 0, "9-Z3:"},
    {kCfgKindNum, 300, 0, 0, 24, nullptr},
    {kCfgKindItem, 301, 1, 0, 0, "9-Z2:"},
    {kCfgKindNum, 302, 0, 0, 11, nullptr},
    {kCfgKindItem, 303, 1, 0, 0, "9-Z1:"},
    {kCfgKindNum, 304, 0, 0, 9, nullptr},
    {kCfgKindItem, 305, 1, 0, 0, "Ziehung#9:"},
    {kCfgKindString, 306, 0, 0, 0, "05.02.2011"},

    {kCfgKindSection, 307, 0, 0, 0, "Durchschnitt"},
    {kCfgKindItem, 308, 1, 0, 0, "D-GQ-6-erOhneZz:"},
    {kCfgKindNum, 309, 0, 0, 46612720, nullptr},
    {kCfgKindItem, 310, 1, 0, 0, "D-GQ-5-er_MitZz:"},
    {kCfgKindNum, 311, 0, 0, 4369940, nullptr},
    {kCfgKindItem, 312, 1, 0, 0, "D-GQ-5-erOhneZz:"},
    {kCfgKindNum, 313, 0, 0, 270520, nullptr},
    {kCfgKindItem, 314, 1, 0, 0, "D-GQ-4-er_MitZz:"},
    {kCfgKindNum, 315, 0, 0, 16640, nullptr},
    {kCfgKindItem, 316, 1, 0, 0, "D-GQ-4-erOhneZz:"},
    {kCfgKindNum, 317, 0, 0, 4060, nullptr},
    {kCfgKindItem, 318, 1, 0, 0, "D-GQ-3-er_MitZz:"},
    {kCfgKindNum, 319, 0, 0, 2430, nullptr},
    {kCfgKindItem, 320, 1, 0, 0, "D-GQ-3-erOhneZz:"},
    {kCfgKindNum, 321, 0, 0, 1000, nullptr},
    {kCfgKindItem, 322, 1, 0, 0, "BearbeitungsgebuehrPro12Reihen:"},
    {kCfgKindNum, 323, 0, 0, 75, nullptr},
    {kCfgKindItem, 324, 1, 0, 0, "SpieleinsatzProReihe:"},
    {kCfgKindNum, 325, 0, 0, 75, nullptr},

    {kCfgKindSection, 326, 0, 0, 0, "Einstellungen"},
    {kCfgKindItem, 327, 1, 0, 0, "Spiel77:"},
    {kCfgKindNum, 328, 0, 0, 0, nullptr},
    {kCfgKindItem, 329, 1, 0, 0, "Super6:"},
    {kCfgKindNum, 330, 0, 0, 0, nullptr},
    {kCfgKindItem, 331, 1, 0, 0, "Gluecksspirale:"},
    {kCfgKindNum, 332, 0, 0, 0, nullptr},
    {kCfgKindItem, 333, 1, 0, 0, "Kombi:"},
    {kCfgKindNum, 334, 0, 0, 1, nullptr},
    {kCfgKindItem, 335, 1, 0, 0, "Samstag:"},
    {kCfgKindNum, 336, 0, 0, 0, nullptr},
    {kCfgKindItem, 337, 1, 0, 0, "Mittwoch:"},
    {kCfgKindNum, 338, 0, 0, 0, nullptr},
    {kCfgKindItem, 339, 1, 0, 0, "DauerscheinWochen:"},
    {kCfgKindNum, 340, 0, 0, 1, nullptr},
    {kCfgKindItem, 341, 1, 0, 0, "Dauerschein:"},
    {kCfgKindNum, 342, 0, 0, 0, nullptr},
    {kCfgKindItem, 343, 1, 0, 0, "Passwort:"},
    {kCfgKindString, 344, 0, 0, 0, ""},
    {kCfgKindItem, 345, 1, 0, 0, "Spielername:"},
    {kCfgKindString, 346, 0, 0, 0, "Optional"},
    {kCfgKindItem, 347, 1, 0, 0, "PasswortLottobay:"},
    {kCfgKindString, 348, 0, 0, 0, ""},
    {kCfgKindItem, 349, 1, 0, 0, "SpielernameLottobay:"},
    {kCfgKindString, 350, 0, 0, 0, "Optional"},
    {kCfgKindItem, 351, 1, 0, 0, "Annahmestelle:"},
    {kCfgKindNum, 352, 0, 0, 0, nullptr},
    {kCfgKindEnd, -1, 0, 0, 0, nullptr},
};

namespace {

// Place of each field among the 14 items of a draw section, which stand in the
// order 5 with ZZ, 5, 4 with ZZ, 4, 3 with ZZ, 3, ZZ, Z6 ... Z1, date.
int DrawItemIndex(DrawField field)
{
    // Maps each field to its item's place within a draw section. The enumerator order differs from
    // the file order, so the mapping cannot be a cast: Date is the first enumerator but the last
    // item (13), and Quota5Zz is the last enumerator but the first item (0).
    switch (field) {
        // The six quota items come first, from 5 hits down to 3, with each bonus-number variant
        // before the plain one.
        case DrawField::Quota5Zz:
            return 0;
        case DrawField::Quota5:
            return 1;
        case DrawField::Quota4Zz:
            return 2;
        case DrawField::Quota4:
            return 3;
        case DrawField::Quota3Zz:
            return 4;
        case DrawField::Quota3:
            return 5;
        // The bonus number directly follows the six quota items, at place 6.
        case DrawField::ZZ:
            return 6;
        // The drawn numbers stand in the file from Z6 down to Z1, so Z6 gets the lower place 7 and
        // Z1 the higher place 12.
        case DrawField::Z6:
            return 7;
        case DrawField::Z5:
            return 8;
        case DrawField::Z4:
            return 9;
        case DrawField::Z3:
            return 10;
        case DrawField::Z2:
            return 11;
        case DrawField::Z1:
            return 12;
        // The date item closes each draw section, so its value row is the section's last row, for
        // example id 45 for slot 0.
        case DrawField::Date:
            return 13;
    }
    // Reached only for a value outside the listed enumerators, such as a cast integer;
    // DrawValueRowId then returns -1 as well.
    return -1;
}

// Id of the section row of "Ziehung #0", the first draw section.
constexpr int kDrawFirstSectionRow = 17;
// Rows per draw section: one section row plus 14 items with one value row each, 1 + 14 * 2 = 29.
// This is also the id distance between consecutive draw sections, for example 46 - 17.
constexpr int kDrawSectionRows = 29;

}  // namespace

// Pure arithmetic on the stride. It does not look up the returned id in the table, so it depends
// on the draw ids keeping their present layout.
int DrawSectionRowId(int slot)
{
    // Rejecting slots outside 0 to 9 keeps the result inside the draw sections. Slot 10 would
    // otherwise give 17 + 290 = 307, the id of the "Durchschnitt" section row.
    if (slot < 0 || slot >= kCfgStoredDraws)
        return -1;
    // Example: slot 3 gives 17 + 29 * 3 = 104, the id of section "Ziehung #3"; slot 9 gives 278.
    return kDrawFirstSectionRow + kDrawSectionRows * slot;
}

int DrawValueRowId(int slot, DrawField field)
{
    // A bad slot is caught here through DrawSectionRowId, so this function needs no range check of
    // its own.
    const int section = DrawSectionRowId(slot);
    // The field's item place, 0 to 13, or -1 from the fallback.
    const int item = DrawItemIndex(field);
    // Both lookups signal failure with -1. Checking them before the arithmetic keeps a bad slot or
    // field from yielding a plausible-looking id.
    if (section < 0 || item < 0)
        return -1;
    // Skip the section row and the field's item row (2), then two rows per earlier item. Example:
    // slot 0, Quota5Zz (place 0) gives 17 + 2 = 19; slot 0, Date (place 13) gives 17 + 2 + 26 =
    // 45; slot 1, ZZ (place 6) gives 46 + 2 + 12 = 60.
    return section + 2 + 2 * item;
}

// Turns a 0-based index of the drawn numbers into a DrawField and delegates, so it shares
// DrawValueRowId's slot check.
int DrawNumberRowId(int slot, int index)
{
    // This range check keeps the cast below within Z1 to Z6. Index 6 would otherwise reach
    // DrawField::ZZ and return the bonus number's row, and index -1 would reach Date.
    if (index < 0 || index > 5)
        return -1;
    // The index counts up from Z1 in enumerator order, but the file stores Z6 first, so index 0
    // maps to the last number item. Example: slot 0, index 0 is Z1 at place 12, giving id 17 + 2 +
    // 24 = 43; index 5 is Z6 at place 7, giving id 33.
    return DrawValueRowId(slot, static_cast<DrawField>(static_cast<int>(DrawField::Z1) + index));
}
