// The player: an object tagged "Player" standing inside the entrance, facing into the shop, with
// its camera at eye height. The first-person controller joins this object.
#include "content/ContentData.h"
#include "content/Geometry.h"
#include "content/ShopScene.h"
#include "engine/render/Camera.h"

namespace content {

void BuildPlayer(ShopScene& s) {
  eng::GameObject* player = eng::E().CreateObject("Player", s.root);
  player->tag = "Player";
  player->localPosition = {0.0f, 0.0f, 3.0f};
  player->SetEulerAngles({0.0f, 180.0f, 0.0f});  // the camera looks along +Z; the shop lies at -Z
  eng::GameObject* cam = AddPoint(player, "PlayerCamera", {0.0f, Data().tuning.player.eyeHeight, 0.0f});
  cam->AddComponent<eng::Camera>();
  s.player = player;
  s.playerCamera = cam;
}

}  // namespace content
