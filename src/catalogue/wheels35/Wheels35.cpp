#include "catalogue/wheels35/Wheels35.h"

#include "catalogue/wheels35/Wheels35Low.h"

WheelIndexTable Wheel35Table(int n)
{
    if (n <= 39)
        return Wheel35LowTable(n);
    return {};
}
