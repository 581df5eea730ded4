#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderLists.h"

namespace eng {

Light* Light::Current() {
  // The list answers when one light is on; with more, creation order decides.
  Light* only = nullptr;
  size_t on = 0;
  for (Light* l : RenderLists::Get().lights.items())
    if (!l->gameObject()->IsDestroyed()) {
      only = l;
      ++on;
    }
  if (on <= 1) return only;
  for (Light* l : Engine::Get().FindObjectsOfType<Light>())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

void Light::OnEnable() { RenderLists::Get().lights.Add(this); }
void Light::OnDisable() { RenderLists::Get().lights.Remove(this); }

}  // namespace eng
