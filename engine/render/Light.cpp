#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace eng {

Light* Light::Current() {
  for (Light* l : Engine::Get().FindObjectsOfType<Light>())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace eng
