#include "catalogue/AllNumbersTables.h"

WheelIndexTable AllNumbersTable(int /*rowCount*/)
{
    // No table of these systems is built yet; their buttons stay hidden.
    return {};
}
