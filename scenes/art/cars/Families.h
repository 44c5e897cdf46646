#pragma once
// The designs of the six families of the catalogue's cars, one file each.
#include "scenes/art/cars/CarDesign.h"

namespace scenes::art::cars {

const CarDesign& HatchDesign();        // a light city hatch: short, tall, upright tailgate
const CarDesign& CoupeDesign();        // a coupe: a raked windscreen and a long fastback
const CarDesign& GrandTourerDesign();  // a wide grand tourer: long bonnet, cabin set back
const CarDesign& SportsDesign();       // a sports car: low, wide haunches and a ducktail
const CarDesign& TrackCarDesign();     // a track-bred machine: splitter, big wing, roof scoop
const CarDesign& HyperDesign();        // the fastest: a teardrop canopy, a fin, light bars

}  // namespace scenes::art::cars
