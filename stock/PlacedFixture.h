#pragma once
// What every placed fixture (shelf unit, side cashier, vending machine) does alike with its save
// keys and its move: listed in "shelfData" with its kind (id + "myType") and its pose (id + "pos"
// / "rot"), and lifted into a placement ghost by "Move".
#include <string>

#include "engine/core/Engine.h"

class GlobalVariables;

namespace fixture {

// Lists the fixture with its kind (its ghost's name) and pose in one commit; an id that is no
// id is logged under `what` and nothing is saved.
void Register(const char* what, const eng::GameObject& fixture, const std::string& id, const eng::ObjRef& ghost);
// Puts the fixture at its saved pose.
void Restore(eng::GameObject& fixture, const std::string& id);
// Saves the pose in one commit: never a new place with the old turn.
void SavePose(const eng::GameObject& fixture, const std::string& id);
// Takes the fixture off "shelfData" with its kind and pose in one commit: a kill between them
// would leave a listed id that every later load skips with an error.
void Unlist(const std::string& id);
// The destruction as the player sees it: dust, a sound, the toast, and the shrink that takes
// `seconds`.
void ShowDestroyed(eng::GameObject& fixture, const std::string& toast, float seconds);
// Build mode takes the fixture up into its ghost; the caller has checked it may move.
void StartMove(GlobalVariables& g, eng::GameObject& fixture, const eng::ObjRef& ghost);

}  // namespace fixture
