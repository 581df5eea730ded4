// The look-ray on the player's camera, the hand tools (the eraser in the hand and the HUD's tool
// buttons, top right), the content panel of the aimed box and the drop ghost's template.
#include "content/Geometry.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/BoxRaycasting.h"
#include "player/EraserAction.h"
#include "player/InventoryHandler.h"
#include "player/Raycasting.h"
#include "player/SetTextData.h"
#include "player/ToolButtonMark.h"
#include "shop_state/GlobalVariables.h"

namespace content {

namespace {

constexpr const char* kEraseState = "Erase";
constexpr float kEraseSeconds = 0.6f;
// The ghost takes the stock box's size; it stands on the aimed point.
constexpr glm::vec3 kFallbackBoxSize{0.6f, 0.35f, 0.45f};
constexpr float kGhostLift = 0.02f;  // off the floor, so the floor is not a contact

// The eraser in the right hand, hidden until fetched; its erase animation fires the puff.
InventoryClass BuildEraser(ShopScene& s) {
  eng::GameObject* eraser = AddBox(s.playerCamera, "Eraser", {0.2f, -0.15f, 0.42f}, {0.08f, 0.05f, 0.16f},
                                   Rgb(0.92f, 0.45f, 0.5f));
  eraser->GetComponent<eng::MeshRenderer>()->castShadows = false;
  eng::GameObject* puff = AddBox(eraser, "EraserPuff", {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, Rgb(0.9f, 0.9f, 0.88f));
  auto* clips = puff->AddComponent<eng::ClipPlayer>();
  clips->AddClip(EraserAction::kPuffClip, 0.4f, false).pose = [](eng::GameObject& o, float t) {
    const float size = t < 1.0f ? 0.12f * (1.0f - t) : 0.0f;
    o.GetComponent<eng::MeshRenderer>()->size = glm::vec3(size);
  };
  auto* anim = eraser->AddComponent<eng::Animator>();
  anim->AddState("Idle", 1.0f, true);
  anim->AddState(kEraseState, kEraseSeconds, false);
  anim->AddEvent(kEraseState, 0.5f, "ShootParticle");
  eraser->AddComponent<EraserAction>();
  eraser->SetActive(false);
  InventoryClass c;
  c.InventoryName = Raycasting::kEraser;
  c.ItemAnimator = anim;
  c.ActionClip = kEraseState;
  c.InventoryItem = eraser;
  return c;
}

void BuildToolButtons(ShopScene& s, InventoryHandler* inv) {
  const eng::Ref<InventoryHandler> ref(inv);
  eng::Button* eraser = AddButton(s.hud.root, "EraserButton", "Eraser", {1.0f, 0.0f}, {-345.0f, 210.0f},
                                  {210.0f, 120.0f});
  eraser->onClick.AddPersistentListener([ref] { ref->FetchInventoryItem(Raycasting::kEraser); }, inv);
  eng::Button* hand = AddButton(s.hud.root, "EmptyHand", "Hand", {1.0f, 0.0f}, {-130.0f, 210.0f}, {210.0f, 120.0f});
  hand->onClick.AddPersistentListener(inv, "EmptyHand");
  s.globals->EraserButton = eraser;
  // The button of what is in the hand looks selected.
  for (auto [button, tool] : {std::pair{eraser, std::string(Raycasting::kEraser)}, std::pair{hand, std::string()}}) {
    eng::GameObject* mark = AddPanel(button->gameObject(), "HeldMark", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                     {0.08f, 0.93f, 0.0f, 1.0f});
    mark->GetComponent<eng::RectTransform>()->Stretch();
    auto* m = button->gameObject()->AddComponent<ToolButtonMark>();
    m->tool = tool;
    m->mark = mark->GetComponent<eng::Image>();
    m->mark->sprite = m->sprites[0];
  }
}

void BuildContentPanel(ShopScene& s) {
  eng::GameObject* panel = s.hud.dataObject;
  auto* data = panel->AddComponent<SetTextData>();
  data->ItemName = panel->FindChild("ItemName")->GetComponent<eng::Text>();
  data->icoSprite = panel->FindChild("icoSprite")->GetComponent<eng::Image>();
  data->ItemUnits = panel->FindChild("ItemUnits")->GetComponent<eng::Text>();
}

// The drop ghost: a see-through box whose trigger switches on 0.1 s after it is made.
void EnsureGhostTemplate() {
  if (eng::E().FindTemplate("BoxGhost")) return;
  eng::GameObject* ghost = eng::E().CreateTemplate("BoxGhost");
  ghost->SetLayer(Raycasting::kIgnoreRaycast);
  glm::vec3 boxSize = kFallbackBoxSize;
  if (eng::GameObject* box = eng::E().FindTemplate("StockBox"))
    if (auto* c = box->GetComponent<eng::BoxCollider>()) boxSize = c->size * box->localScale;
  const glm::vec3 centre{0.0f, boxSize.y * 0.5f + kGhostLift, 0.0f};
  auto* body = ghost->AddComponent<eng::MeshRenderer>(eng::Primitive::Box, eng::Color{0.3f, 0.9f, 0.45f, 0.4f},
                                                     boxSize);
  body->offset = centre;
  body->castShadows = false;
  auto* trigger = ghost->AddComponent<eng::BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetSize(boxSize);
  trigger->SetCenter(centre);
  trigger->SetEnabled(false);
  auto* rc = ghost->AddComponent<BoxRaycasting>();
  rc->boxRenderers = {body};
}

}  // namespace

void BuildLookRay(ShopScene& s) {
  auto* ray = s.player->AddComponent<Raycasting>();
  ray->cameraRaycast = s.playerCamera;

  auto* inv = eng::E().CreateObject("InventoryHandler", s.root)->AddComponent<InventoryHandler>();
  inv->inventoryClasses.push_back(BuildEraser(s));
  s.globals->inventoryHandler = inv;
  BuildToolButtons(s, inv);
  BuildContentPanel(s);

  EnsureGhostTemplate();
  s.globals->ghostBox = eng::E().FindTemplate("BoxGhost");
  RegisterAimKinds();
}

}  // namespace content
