/*
 * Chooses the table source by n: literal tables for 8–29, constructed for 30–36, generated
 * otherwise.
 */
#include "catalogue/wheels33/Wheels33.h"

#include "catalogue/wheels33/Wheels33Data.h"

WheelIndexTable Wheel33Table(int n)
{
    if (n >= 8 && n <= 29)
        return Wheel33LiteralTable(n);
    if (n >= 30 && n <= 36)
        return Wheel33ConstructedTable(n);
    return Wheel33GeneratedTable(n);
}
