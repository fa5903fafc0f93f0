#include "catalogue/wheels34/Wheels34.h"

WheelIndexTable Wheel34Table(int /*n*/)
{
    return {};
}
