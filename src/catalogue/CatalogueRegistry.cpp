/*
 * Builds the constant list of all catalogued systems from small data tables and answers lookups on
 * it. BuildCatalogue turns each VEW, full, wheel and all-numbers record into a CatalogueEntry and
 * appends them in button order. Each entry gets a caption, group title, name prefix, tooltip, and
 * table source with its key. CatalogueEntries keeps the result in a function-local static built on
 * the first call. FindCatalogueEntry and CountVisibleSystemButtons search that list, and StakeText
 * supplies the stake shown in every tooltip.
 */
#include "catalogue/CatalogueRegistry.h"

#include <algorithm>

#include "catalogue/AllNumbersTables.h"
#include "catalogue/FullSystems.h"
#include "catalogue/VewTables.h"
#include "catalogue/wheels33/Wheels33.h"
#include "catalogue/wheels34/Wheels34.h"
#include "catalogue/wheels35/Wheels35.h"
#include "system/NumberText.h"

namespace {

// One wheel button: its control id, n system numbers and r rows. n also serves as the key for the
// wheel's table source.
struct WheelData
{
    int controlId;
    int n;
    int r;
};

// The 3-of-3 wheels, in ascending n. Some values of n, such as 19, 22 and 26, have no entry.
constexpr WheelData kWheels33[] = {
    {1152, 8, 4},    {1153, 9, 7},    {1155, 10, 10},  {1157, 11, 11},  {1159, 12, 15},  {1160, 13, 21},
    {1161, 14, 25},  {1163, 15, 31},  {1164, 16, 38},  {1165, 17, 44},  {1166, 18, 48},  {1168, 20, 72},
    {1169, 21, 77},  {1170, 23, 104}, {1171, 24, 116}, {1172, 25, 130}, {1174, 27, 167}, {1175, 28, 189},
    {1176, 29, 226}, {1177, 30, 237}, {1178, 31, 275}, {1179, 32, 302}, {1180, 33, 363}, {1181, 34, 400},
    {1182, 35, 454}, {1183, 36, 494}, {1185, 37, 547}, {1186, 38, 591}, {1188, 39, 642}, {1190, 40, 686},
    {1191, 41, 743}, {1192, 42, 800}, {1193, 43, 855}, {1195, 44, 915}, {1196, 45, 977}, {1198, 49, 1259},
};

constexpr WheelData kWheels34[] = {
    {1206, 14, 11},  {1207, 15, 14},  {1208, 16, 16},  {1209, 17, 20},  {1210, 18, 25},  {1211, 19, 30},
    {1212, 20, 37},  {1213, 21, 44},  {1214, 22, 50},  {1215, 23, 56},  {1216, 24, 62},  {1217, 25, 70},
    {1218, 26, 76},  {1219, 27, 87},  {1220, 28, 98},  {1221, 29, 109}, {1222, 30, 124}, {1223, 31, 141},
    {1224, 32, 157}, {1225, 33, 174}, {1226, 34, 193}, {1227, 35, 212}, {1228, 36, 239}, {1229, 37, 263},
    {1230, 38, 288}, {1231, 39, 308}, {1232, 40, 326}, {1233, 41, 353}, {1234, 42, 372}, {1235, 43, 406},
    {1236, 44, 424}, {1237, 45, 445}, {1238, 46, 451}, {1239, 47, 475}, {1240, 48, 480}, {1241, 49, 537},
};

constexpr WheelData kWheels35[] = {
    {1248, 20, 18},  {1249, 21, 21},  {1250, 22, 22},  {1251, 23, 26},  {1252, 24, 30},  {1253, 25, 36},
    {1254, 26, 40},  {1255, 27, 46},  {1256, 28, 49},  {1257, 29, 55},  {1258, 30, 61},  {1259, 31, 69},
    {1260, 32, 73},  {1261, 33, 79},  {1262, 34, 86},  {1263, 35, 92},  {1264, 36, 96},  {1265, 37, 108},
    {1266, 38, 115}, {1267, 39, 121}, {1268, 40, 125}, {1269, 41, 143}, {1270, 42, 151}, {1271, 43, 154},
    {1272, 44, 154}, {1273, 45, 181}, {1274, 46, 193}, {1275, 47, 207}, {1276, 48, 207}, {1277, 49, 234},
};

// One VEW button: the three-digit code is the key for VewTable and also forms the caption and
// name. n and r are the counts shown.
struct VewData
{
    int controlId;
    int code;
    int n;
    int r;
};

// The list is in button order, which is not control-id order.
constexpr VewData kVewSystems[] = {
    {1130, 609, 9, 12},   {1134, 610, 10, 30}, {1133, 612, 12, 22}, {1146, 616, 16, 112}, {1147, 622, 22, 77},
    {1148, 626, 26, 130}, {1132, 710, 10, 15}, {1135, 711, 11, 66}, {1136, 712, 12, 132},
};

// Control ids of the full systems, indexed by n - 7: 1156 is Vollsystem 7 and 1145 is Vollsystem
// 16.
constexpr int kFullSystemIds[] = {1156, 1137, 1138, 1139, 1140, 1141, 1142, 1143, 1144, 1145};

struct AllNumbersData
{
    int controlId;
    int n;
    int r;
};

// These are keyed by r, because two of the systems share n = 49.
constexpr AllNumbersData kAllNumbersSystems[] = {{1200, 45, 131}, {1173, 49, 163}, {1199, 49, 176}};

constexpr const char* kLineBreak = "\n\r";

std::string StakeLine(int rowCount)
{
    return "Einsatz für DE-Lotto = " + StakeText(rowCount) + " EUR zzgl. Scheingebühren";
}

// middle goes before the row count, so CountLine(7, 7, "allmöglichen ") reads "7 Systemzahlen in
// allmöglichen 7 Spielreihen".
std::string CountLine(int n, int r, const char* middle)
{
    return std::to_string(n) + " Systemzahlen in " + middle + std::to_string(r) + " Spielreihen";
}

CatalogueEntry MakeEntry(int id, CatalogueKind kind, std::string caption, std::string group,
                         std::string prefix, int n, int r, std::string tooltip,
                         WheelIndexTable (*source)(int), int key)
{
    CatalogueEntry e;
    e.controlId = id;
    e.caption = std::move(caption);
    e.group = std::move(group);
    e.namePrefix = std::move(prefix);
    e.numberCount = n;
    e.rowCount = r;
    e.tooltip = std::move(tooltip);
    e.kind = kind;
    e.tableSource = source;
    e.tableKey = key;
    return e;
}

// Appends one entry per record in the given order, all in one group box titled for x. The key
// handed to source is n.
void AddWheels(std::vector<CatalogueEntry>& out, const WheelData* data, std::size_t count, int x,
               CatalogueKind kind, WheelIndexTable (*source)(int))
{
    const std::string group = "3 bei " + std::to_string(x) + " richtigen, Systemzahlen:";
    for (std::size_t i = 0; i < count; ++i) {
        const WheelData& w = data[i];
        // Captions below 10 get a leading space so one- and two-digit numbers line up. Names read
        // like "3_4_14", and the prefix adds a trailing "_".
        const std::string caption = w.n < 10 ? " " + std::to_string(w.n) : std::to_string(w.n);
        const std::string name = "3_" + std::to_string(x) + "_" + std::to_string(w.n);
        const std::string tooltip = "System " + name + ", garantiert mindestens einen 3-er bei " +
                                    std::to_string(x) + " richtigen" + kLineBreak + CountLine(w.n, w.r, "") +
                                    kLineBreak + StakeLine(w.r);
        out.push_back(
            MakeEntry(w.controlId, kind, caption, group, name + "_", w.n, w.r, tooltip, source, w.n));
    }
}

std::vector<CatalogueEntry> BuildCatalogue()
{
    std::vector<CatalogueEntry> out;
    // The catalogue has 124 entries: 9 VEW, 10 full, 36 + 36 + 30 wheels and 3 all-numbers
    // systems.
    out.reserve(kCatalogueEntryCount);
    for (const VewData& v : kVewSystems) {
        const std::string digits = std::to_string(v.code);
        const std::string tooltip =
            "System VEW " + digits + kLineBreak + CountLine(v.n, v.r, "") + kLineBreak + StakeLine(v.r);
        out.push_back(MakeEntry(v.controlId, CatalogueKind::Vew, "VEW " + digits, "VEW", "VEW" + digits + "_",
                                v.n, v.r, tooltip, &VewTable, v.code));
    }
    for (int n = kSmallestFullSystem; n <= kLargestFullSystem; ++n) {
        // R = C(n, 6)
        long long r = 1;
        // After step k, r equals C(n - 6 + k, k), so every division is exact. For n = 7, r goes 2,
        // 3, 4, 5, 6, 7, ending at C(7, 6) = 7; n = 16 ends at 8008.
        for (int k = 1; k <= 6; ++k)
            r = r * (n - 6 + k) / k;
        const int rows = static_cast<int>(r);
        // Two spaces pad n below 10, giving "Vollsystem   7" to line up with "Vollsystem 16". The
        // name prefix is "Voll", then TwoDigitText(n), then "_".
        const std::string caption = std::string("Vollsystem ") + (n < 10 ? "  " : "") + std::to_string(n);
        const std::string tooltip =
            caption + kLineBreak + CountLine(n, rows, "allmöglichen ") + kLineBreak + StakeLine(rows);
        out.push_back(MakeEntry(kFullSystemIds[n - kSmallestFullSystem], CatalogueKind::Full, caption, "Voll",
                                "Voll" + TwoDigitText(n) + "_", n, rows, tooltip, &FullSystemTable, n));
    }
    AddWheels(out, kWheels33, std::size(kWheels33), 3, CatalogueKind::Wheel33, &Wheel33Table);
    AddWheels(out, kWheels34, std::size(kWheels34), 4, CatalogueKind::Wheel34, &Wheel34Table);
    AddWheels(out, kWheels35, std::size(kWheels35), 5, CatalogueKind::Wheel35, &Wheel35Table);
    for (const AllNumbersData& a : kAllNumbersSystems) {
        const std::string group = "Alle " + std::to_string(a.n) + " in " + std::to_string(a.r);
        const std::string tooltip = "Alle " + std::to_string(a.n) + " Zahlen in nur " + std::to_string(a.r) +
                                    " Spielreihen!" + kLineBreak + StakeLine(a.r);
        // These entries have an empty caption, and their prefix is the row count, such as "131_".
        out.push_back(MakeEntry(a.controlId, CatalogueKind::AllNumbers, "", group, std::to_string(a.r) + "_",
                                a.n, a.r, tooltip, &AllNumbersTable, a.r));
    }
    return out;
}

}  // namespace

const std::vector<CatalogueEntry>& CatalogueEntries()
{
    // Built on the first call and never changed afterwards, so the references and pointers handed
    // out stay valid for the whole run.
    static const std::vector<CatalogueEntry> entries = BuildCatalogue();
    return entries;
}

const CatalogueEntry* FindCatalogueEntry(int controlId)
{
    const auto& entries = CatalogueEntries();
    // A linear search: the first entry with the id wins, and an id not in the list gives nullptr.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [controlId](const CatalogueEntry& e) { return e.controlId == controlId; });
    return it == entries.end() ? nullptr : &*it;
}

int CountVisibleSystemButtons(int chosenCount)
{
    const auto& entries = CatalogueEntries();
    // Counts by the count rule only, so the result can exceed the number of buttons actually shown
    // when a table is unavailable.
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(),
                      [chosenCount](const CatalogueEntry& e) { return e.IsVisibleForCount(chosenCount); }));
}

std::string StakeText(int rowCount)
{
    // The stake is 75 cents a row, computed in long long. R = 7 gives 525 cents, shown as "5,25";
    // R = 10 gives 750, shown as "7,50"; R = 4 gives 300, shown as "3".
    const long long cents = static_cast<long long>(rowCount) * 75;
    std::string text = std::to_string(cents / 100);
    if (cents % 100 != 0)
        text += "," + TwoDigitText(static_cast<int>(cents % 100));
    return text;
}
