#pragma once
// One time bonus of a check-point race: the check-point object and the seconds it adds to the clock. The
// bonuses are paid in list order, whichever check-point trigger the player hits.
namespace hl {

class Transform;

struct CheckPoint {
  Transform* item = nullptr;
  int TimeToAdd = 0;
};

}  // namespace hl
