#pragma once
// Reads a car's "tuning" and "body" objects of data/cars.json. Throws DataRejected naming the field it
// refuses; a tuning value left out keeps its default.
#include "progress/CarBodyShape.h"
#include "progress/CarTuning.h"
#include "progress/DataReader.h"

namespace hl {

CarTuning ReadCarTuning(const DataReader& car);
CarBodyShape ReadCarBody(const DataReader& car);

}  // namespace hl
