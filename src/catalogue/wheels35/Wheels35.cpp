/*
 * Picks the "3 bei 5 richtigen" table for n, splitting at 39.
 */
#include "catalogue/wheels35/Wheels35.h"

#include "catalogue/wheels35/Wheels35High.h"
#include "catalogue/wheels35/Wheels35Low.h"

WheelIndexTable Wheel35Table(int n)
{
    // Any n above 49 gets an empty table from the high side.
    return n <= 39 ? Wheel35LowTable(n) : Wheel35HighTable(n);
}
