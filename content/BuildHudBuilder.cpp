// The build HUD, shown while a placement or a move runs: turn left, turn right and Place (hidden
// until the ghost stands on a valid cell), along the bottom between the joystick and the move
// buttons. Each button is at least 150 x 130 reference px.
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shop_state/GlobalVariables.h"
#include "stock/RotateGhost.h"

namespace content {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kTurnSize{160.0f, 130.0f};
}  // namespace

void BuildBuildHud(ShopScene& s) {
  eng::GameObject* hud = eng::E().CreateObject("BuildHUD", s.hud.root);
  hud->AddComponent<eng::RectTransform>()->Stretch();
  auto* rotate = hud->AddComponent<RotateGhost>();
  // Seen from above, +90 degrees turns the front clockwise: to the right.
  AddButton(hud, "TurnLeft", "Turn left", kTopLeft, {700.0f, 940.0f}, kTurnSize)
      ->onClick.AddPersistentListener(rotate, "RotateMinus90");
  AddButton(hud, "TurnRight", "Turn right", kTopLeft, {880.0f, 940.0f}, kTurnSize)
      ->onClick.AddPersistentListener(rotate, "Rotate90");
  eng::Button* place = AddButton(hud, "PlaceItem", "Place", kTopLeft, {1110.0f, 940.0f}, {220.0f, 130.0f});
  place->gameObject()->SetActive(false);
  hud->SetActive(false);
  GlobalVariables& g = *s.globals;
  g.ghostHUD = hud;
  g.ghostPlace = place->gameObject();
  g.PlaceItemButton = place;
}

}  // namespace content
