/*
 * Picks the source of the wheel table for n indices: fixed rows up to 35, found tables for 36 to
 * 42, Wheel34LabelTable for 43 to 46 and Wheel34PlanesTable for 47 to 49.
 */
#include "catalogue/wheels34/Wheels34.h"

#include "catalogue/wheels34/FoundWheels34.h"
#include "catalogue/wheels34/Wheels34Data.h"
#include "catalogue/wheels34/Wheels34Labels.h"
#include "catalogue/wheels34/Wheels34Planes.h"

WheelIndexTable Wheel34Table(int n)
{
    // Every n up to 35, zero and negative ones too, goes here.
    if (n <= 35)
        return Wheel34LiteralTable(n);
    switch (n) {
        case 36:
            return kWheel3_4_36;
        case 37:
            return kWheel3_4_37;
        case 38:
            return kWheel3_4_38;
        case 39:
            return kWheel3_4_39;
        case 40:
            return kWheel3_4_40;
        case 41:
            return kWheel3_4_41;
        case 42:
            return kWheel3_4_42;
        case 43:
        case 44:
        case 45:
        case 46:
            return Wheel34LabelTable(n);
        case 47:
        case 48:
        case 49:
            return Wheel34PlanesTable(n);
        // Any n above 49 gets an empty table.
        default:
            return {};
    }
}
