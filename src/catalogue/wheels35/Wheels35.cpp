#include "catalogue/wheels35/Wheels35.h"

WheelIndexTable Wheel35Table(int /*n*/)
{
    return {};
}
