/*
 * Makes the surface NavWorld's current one while enabled; the last enabled wins.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavWorld.h"

namespace eng {

void NavMeshSurface::OnEnable() { NavWorld::Get().SetSurface(this); }
void NavMeshSurface::OnDisable() { NavWorld::Get().ClearSurface(this); }

}  // namespace eng
