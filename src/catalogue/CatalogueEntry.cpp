/*
 * Implements a catalogue entry's table lookup, its availability check (done once per entry), the
 * refusal text and the button visibility rule.
 */
#include "catalogue/CatalogueEntry.h"

namespace {

bool TableIsSound(WheelIndexTable table, int n, int rowCount)
{
    // Sound means exactly rowCount rows, each holding six distinct values 1..n in any order. A
    // rowCount of 0 or less never passes.
    if (rowCount <= 0 || table.size() != static_cast<std::size_t>(rowCount))
        return false;
    for (const auto& row : table) {
        for (int i = 0; i < 6; ++i) {
            if (row[i] < 1 || row[i] > n)
                return false;
            for (int j = 0; j < i; ++j)
                if (row[j] == row[i])
                    return false;
        }
    }
    return true;
}

}  // namespace

WheelIndexTable CatalogueEntry::Table() const
{
    return tableSource ? tableSource(tableKey) : WheelIndexTable{};
}

bool CatalogueEntry::IsAvailable() const
{
    // The tables are constant data: check each one once.
    if (m_availability < 0)
        m_availability = TableIsSound(Table(), numberCount, rowCount) ? 1 : 0;
    return m_availability == 1;
}

std::string CatalogueEntry::RefusalMessage() const
{
    return "Fehler! Sie haben weniger als " + std::to_string(numberCount) + " Musterzahlen ausgewählt!";
}

bool CatalogueEntry::IsVisibleForCount(int chosenCount) const
{
    if (chosenCount == 0)
        return true;
    // The smallest n in the catalogue is 7, so a count of 7 shows only the full system of 7
    // numbers.
    if (chosenCount < 7)
        return false;
    return numberCount <= chosenCount;
}
