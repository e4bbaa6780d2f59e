#pragma once
// What a pickup gives when the player drives through it.
namespace hl {

enum class PickableType { Coins = 0, NOS = 1 };

}  // namespace hl
