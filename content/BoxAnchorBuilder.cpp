// The hand anchor of the carried stock box, under the player's camera. The box takes a fixed
// local pose under it (BoxDataHolder's snap values, in a large unit), so the anchor scales them
// back to metres and is placed so that the box rides low in the view, clear of the look-ray.
#include "content/Geometry.h"
#include "content/ShopScene.h"
#include "stock/BoxDataHolder.h"

namespace content {

void BuildBoxAnchor(ShopScene& s) {
  const float unit = 1.0f / BoxDataHolder::kSnapScale;
  const glm::vec3 boxCentre{0.0f, -0.33f, 0.62f};  // in the camera's space
  eng::GameObject* snap = AddPoint(s.playerCamera, "BoxSnap", boxCentre - BoxDataHolder::kSnapPos * unit);
  snap->SetLocalScale(glm::vec3(unit));
  s.boxSnap = snap;
}

}  // namespace content
