#pragma once
// How many decimals a countdown text shows.
namespace hl {

enum class TimeShowType { F0 = 0, F1 = 1, F2 = 2 };

}  // namespace hl
