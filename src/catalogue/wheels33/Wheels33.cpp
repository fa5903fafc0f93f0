#include "catalogue/wheels33/Wheels33.h"

WheelIndexTable Wheel33Table(int /*n*/)
{
    return {};
}
