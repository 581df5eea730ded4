#include "frontend/WorldTextDrawer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderLists.h"
#include "engine/render/WorldText.h"
#include "frontend/TextLayout.h"

namespace fe {

void DrawWorldTexts(ImDrawList* dl, const Fonts& fonts, const SceneRenderer& scene, int w, int h) {
  const ViewInfo& view = scene.view();
  if (!view.camera || h <= 0) return;
  // Pixels per metre at one metre's distance.
  const float focal = static_cast<float>(h) * 0.5f / std::tan(glm::radians(view.camera->fieldOfView) * 0.5f);
  for (const eng::WorldText* t : eng::RenderLists::Get().texts.items()) {
    if (!t->IsDrawn() || t->gameObject()->IsDestroyed()) continue;
    glm::vec3 vp = view.camera->WorldToViewportPoint(t->WorldPosition(), view.aspect);
    if (vp.z < view.nearClip || vp.z > view.farClip) continue;
    if (vp.x < -0.1f || vp.x > 1.1f || vp.y < -0.1f || vp.y > 1.1f) continue;
    const float px = t->height * focal / vp.z;
    if (px < 5.0f) continue;  // too far to read
    if (scene.IsOccluded(vp, 0.05f)) continue;
    ImVec2 at(vp.x * static_cast<float>(w), vp.y * static_cast<float>(h));
    TextBox box{at, at, 0.5f, 0.5f, false, px};
    TextLayout layout(fonts, ParseRichText(t->text, t->color, 1.0f), box);
    layout.Draw(dl, 1.0f, std::max(1.0f, px * 0.06f));
  }
}

}  // namespace fe
