#include "catalogue/wheels35/Wheels35.h"

#include "catalogue/wheels35/Wheels35High.h"

WheelIndexTable Wheel35Table(int n)
{
    if (n >= 40)
        return Wheel35HighTable(n);
    return {};
}
