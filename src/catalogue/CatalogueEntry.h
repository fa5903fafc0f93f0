#pragma once

#include <string>

#include "catalogue/WheelIndexTable.h"

// The families of catalogued systems.
enum class CatalogueKind {
    Vew,         // reduced systems "VEW 609" ... "VEW 712"
    Full,        // "Vollsystem   7" ... "Vollsystem 16"
    Wheel33,     // "3 bei 3 richtigen"
    Wheel34,     // "3 bei 4 richtigen"
    Wheel35,     // "3 bei 5 richtigen"
    AllNumbers,  // "Alle 45 in 131", "Alle 49 in 163", "Alle 49 in 176"
};

// One catalogued system: its button on the Generieren page and the data from
// which the apply procedure makes its rows.
struct CatalogueEntry
{
    int controlId = 0;
    std::string caption;     // the button's text; empty for the all-numbers systems
    std::string group;       // title of the group box that holds the button
    std::string namePrefix;  // first part of the system's name, ending in "_"
    int numberCount = 0;     // n: pattern numbers used, also the system-number count
    int rowCount = 0;        // R: rows of the system
    std::string tooltip;     // the button's hint text
    CatalogueKind kind = CatalogueKind::Vew;
    // Where the rows come from: tableSource(tableKey). Full systems get their
    // generated lexicographic table, wheels theirs by n, VEW systems by their
    // three-digit code, the all-numbers systems by R.
    WheelIndexTable (*tableSource)(int key) = nullptr;
    int tableKey = 0;

    // The index table of R rows (empty when it is not there).
    WheelIndexTable Table() const;

    // The table is there and sound: R rows of six distinct positions 1 to n.
    // An entry that is not available is never applied and its button stays
    // hidden.
    bool IsAvailable() const;

    // "Fehler! Sie haben weniger als <n> Musterzahlen ausgewählt!"
    std::string RefusalMessage() const;

    // The visibility rule of the system buttons for a count of chosen
    // numbers: all shown at 0, none at 1 to 6, from 7 on those with n <= count.
    bool IsVisibleForCount(int chosenCount) const;

    // What the page shows: the rule above, for available entries only.
    bool IsShownForCount(int chosenCount) const { return IsAvailable() && IsVisibleForCount(chosenCount); }

private:
    mutable signed char m_availability = -1;  // -1 not yet checked
};
