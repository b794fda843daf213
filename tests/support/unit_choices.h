#pragma once

#include "design/units.h"

namespace dentelo::testing {

// The unit choice of a gear unit, a speed unit and a crank length in tenths of a millimetre; what
// is not named is the program's default.
inline UnitChoice Units(GearUnit gear, SpeedUnit speed = SpeedUnit::Mph,
                        int crankTenths = kDefaultCrankTenths) {
    UnitChoice units;
    units.gear = gear;
    units.speed = speed;
    units.crankTenths = crankTenths;
    return units;
}

} // namespace dentelo::testing
