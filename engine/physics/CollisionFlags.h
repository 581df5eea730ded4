#pragma once
// Which sides of the character capsule touched something during its last move.
namespace eng {

enum CollisionFlags : unsigned { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

}  // namespace eng
