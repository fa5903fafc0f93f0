#pragma once

#include "config/CfgNode.h"

// One row of a configuration schema. Rows stand in file order: a section row,
// then its items, each item row followed directly by its value rows in the
// order of the values on the line. A row of kind kCfgKindEnd ends the table.
struct CfgSchemaRow
{
    int nKind;            // kCfgKindSection, ...Item, ...String, ...Num, ...Bool; kCfgKindEnd ends the table
    int nId;              // unique; values are addressed by it
    int nMin;             // item rows: number of value rows; number rows: lower bound (0 = none)
    int nMax;             // number rows: upper bound (0 = none)
    int nDefault;         // number and bool rows: the default
    const char* pszText;  // section name, key or default string; nullptr for the other rows
};

// The program's schema: sections "Settings", "Ziehung #0" to "Ziehung #9",
// "Durchschnitt" and "Einstellungen".
extern const CfgSchemaRow g_cfgSchema[];

// Value rows of section "Settings": the main window's position.
inline constexpr int kCfgWindowX = 2;
inline constexpr int kCfgWindowY = 3;
inline constexpr int kCfgWindowWidth = 4;
inline constexpr int kCfgWindowHeight = 5;
inline constexpr int kCfgWindowMaximized = 6;

// Value rows of section "Durchschnitt": average quotas and costs in cents.
inline constexpr int kCfgAvgQuota6 = 309;
inline constexpr int kCfgAvgQuota5Zz = 311;
inline constexpr int kCfgAvgQuota5 = 313;
inline constexpr int kCfgAvgQuota4Zz = 315;
inline constexpr int kCfgAvgQuota4 = 317;
inline constexpr int kCfgAvgQuota3Zz = 319;
inline constexpr int kCfgAvgQuota3 = 321;
inline constexpr int kCfgFeePer12Rows = 323;
inline constexpr int kCfgStakePerRow = 325;

// Value rows of section "Einstellungen": the ticket options.
inline constexpr int kCfgSpiel77 = 328;
inline constexpr int kCfgSuper6 = 330;
inline constexpr int kCfgGluecksspirale = 332;
inline constexpr int kCfgKombi = 334;
inline constexpr int kCfgSamstag = 336;
inline constexpr int kCfgMittwoch = 338;
inline constexpr int kCfgDauerscheinWochen = 340;
inline constexpr int kCfgDauerschein = 342;
inline constexpr int kCfgPasswort = 344;
inline constexpr int kCfgSpielername = 346;
inline constexpr int kCfgPasswortLottobay = 348;
inline constexpr int kCfgSpielernameLottobay = 350;
inline constexpr int kCfgAnnahmestelle = 352;

// The ten stored draws, sections "Ziehung #0" (slot 0, where a new draw goes)
// to "Ziehung #9".
inline constexpr int kCfgStoredDraws = 10;

// Fields of a stored draw. Quotas are in cents.
enum class DrawField {
    Date,  // string "dd.mm.yyyy"
    Z1,
    Z2,
    Z3,
    Z4,
    Z5,
    Z6,
    ZZ,        // bonus number
    Quota3,    // 3 hits
    Quota3Zz,  // 3 hits with the bonus number
    Quota4,
    Quota4Zz,
    Quota5,
    Quota5Zz,
};

// The value row id of `field` of stored draw `slot` (0 to 9), or -1 for a slot
// out of range.
int DrawValueRowId(int slot, DrawField field);

// The value row id of drawn number `index` (0 to 5 for Z1 to Z6) of `slot`,
// or -1 when either is out of range.
int DrawNumberRowId(int slot, int index);

// The section row id of stored draw `slot`, or -1 for a slot out of range.
int DrawSectionRowId(int slot);
