#pragma once

#include <string>
#include <vector>

#include "catalogue/CatalogueEntry.h"

// All 124 catalogued systems in the order of the Generieren page's buttons:
// the nine VEW systems (1130, 1134, 1133, 1146, 1147, 1148, 1132, 1135, 1136),
// the full systems of 7 to 16 numbers, the 36 wheels "3 bei 3", the 36 wheels
// "3 bei 4", the 30 wheels "3 bei 5" (each in ascending number count), then
// the all-numbers systems 1200, 1173, 1199. Built once, constant afterwards.
const std::vector<CatalogueEntry>& CatalogueEntries();

inline constexpr int kCatalogueEntryCount = 124;

// The entry of a system button, or nullptr for any other control id.
const CatalogueEntry* FindCatalogueEntry(int controlId);

// How many system buttons the visibility rule shows for a count of chosen
// numbers, leaving availability aside.
int CountVisibleSystemButtons(int chosenCount);

// The stake of R rows at 0,75 EUR a row: whole euros without decimals
// ("3", "6006"), otherwise with a comma and two decimals ("5,25", "7,50").
std::string StakeText(int rowCount);
