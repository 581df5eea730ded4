// The player: an object tagged "Player" standing inside the entrance, facing into the shop, with
// its capsule and movement, the camera at eye height with the look and the head-motion effect,
// the two pairs of first-person hands (walking and carrying, each with its own animator so no
// two writers share a layer), and the cashier view with its own look (hidden until cashier mode
// shows it).
#include "content/ContentData.h"
#include "content/Geometry.h"
#include "content/HandsPose.h"
#include "content/ShopScene.h"
#include "engine/anim/Animator.h"
#include "engine/headmotion/HeadMotionEffect.h"
#include "engine/input/PlayerKeys.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/AnimateMovement.h"
#include "player/FPK_CameraController.h"
#include "player/FPK_PlayerControllerDemo.h"
#include "player/MouseLook.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace content {

namespace {

const eng::Color kSkin = Rgb(0.93f, 0.74f, 0.6f);
const eng::Color kSleeve = Rgb(0.2f, 0.36f, 0.62f);

// A hand: a sleeve and a palm, drawn only (no collider, no shadow into the shop).
void AddHand(eng::GameObject* parent, const std::string& name, glm::vec3 pos) {
  eng::GameObject* hand = AddPoint(parent, name, pos);
  AddBox(hand, "Sleeve", {0.0f, 0.0f, -0.1f}, {0.07f, 0.07f, 0.18f}, kSleeve, false)
      ->GetComponent<eng::MeshRenderer>()->castShadows = false;
  AddBox(hand, "Palm", {0.0f, 0.0f, 0.03f}, {0.065f, 0.03f, 0.08f}, kSkin, false)
      ->GetComponent<eng::MeshRenderer>()->castShadows = false;
}

// Two layers: "Base" (always full) with "Idle", and "Walk" whose weight the player sets.
eng::Animator* AddHandsAnimator(eng::GameObject* hands, glm::vec3 sway) {
  auto* a = hands->AddComponent<eng::Animator>();
  a->AddState("Idle", 1.0f, true, 0);
  a->AddLayer("Walk", 0.0f);
  a->AddState("Walk", 1.0f, true, 1);
  auto* pose = hands->AddComponent<HandsPose>();
  pose->animator = a;
  pose->sway = sway;
  return a;
}

void BuildCashierView(ShopScene& s) {
  // Behind the counter by the entrance, looking into the shop and slightly down.
  eng::GameObject* view = AddPoint(s.root, "CashierCamera", {3.5f, 1.6f, 2.5f});
  view->SetLocalEulerAngles({15.0f, 225.0f, 0.0f});
  auto* cam = view->AddComponent<eng::Camera>();
  cam->depth = 1.0f;  // over the player's view while shown
  auto* look = view->AddComponent<MouseLook>();  // code defaults: sensitivity 100, 80 degrees
  view->SetActive(false);
  s.shop->shopCamera = view;
  s.shop->shopMouse = look;
}

}  // namespace

void BuildPlayer(ShopScene& s) {
  const TuningFile::Player& t = Data().tuning.player;
  const TuningFile::Look& lt = Data().tuning.look;

  eng::GameObject* player = eng::E().CreateObject("Player", s.root);
  player->tag = "Player";
  player->SetLocalPosition({0.0f, 0.0f, 3.0f});
  player->SetEulerAngles({0.0f, 180.0f, 0.0f});  // the camera looks along +Z; the shop lies at -Z
  auto* cc = player->AddComponent<eng::CharacterController>();
  cc->SetHeight(t.capsuleHeight);
  cc->SetRadius(t.capsuleRadius);
  cc->SetCenter({0.0f, t.capsuleHeight * 0.5f, 0.0f});  // the object stands at the feet

  eng::GameObject* cam = AddPoint(player, "PlayerCamera", {0.0f, t.eyeHeight, 0.0f});
  cam->AddComponent<eng::Camera>();
  auto* look = cam->AddComponent<FPK_CameraController>();
  look->b_RotatesPlayer = true;  // the walk follows the view
  look->t_Player = player;
  look->v2_Sensitivity = {lt.sensitivityX, lt.sensitivityY};
  look->v2_Smooth = {lt.smoothX, lt.smoothY};
  look->f_MinY = lt.minPitch;
  look->f_MaxY = lt.maxPitch;
  auto* fx = cam->AddComponent<eng::HeadMotionEffect>();
  fx->body = cc;  // the eye stays under the capsule's real top in every stance
  fx->crouchPose = glm::vec3(0.0f);
  fx->crawlPose = {0.0f, 0.0f, 0.05f};  // leaning forward a little

  // Half size at half the distance: the same picture, but the hands stay inside the capsule's
  // radius, so a wall in front never cuts them.
  eng::GameObject* hands = AddPoint(cam, "Hands", {0.0f, -0.1f, 0.21f});
  hands->SetLocalScale(glm::vec3(0.5f));
  AddHand(hands, "LeftHand", {-0.17f, 0.0f, 0.0f});
  AddHand(hands, "RightHand", {0.17f, 0.0f, 0.0f});
  eng::Animator* walkHands = AddHandsAnimator(hands, {0.008f, 0.01f, 0.0f});

  // The carrying pose: both hands forward under the box. The carried box's owner shows them.
  eng::GameObject* boxHands = AddPoint(cam, "BoxHands", {0.0f, -0.12f, 0.22f});
  boxHands->SetLocalScale(glm::vec3(0.5f));
  AddHand(boxHands, "LeftHand", {-0.2f, 0.0f, 0.0f});
  AddHand(boxHands, "RightHand", {0.2f, 0.0f, 0.0f});
  eng::Animator* carryHands = AddHandsAnimator(boxHands, {0.005f, 0.012f, 0.0f});
  boxHands->SetActive(false);

  auto* pc = player->AddComponent<FPK_PlayerControllerDemo>();
  pc->f_WalkSpeed = t.walkSpeed;
  pc->f_RunSpeed = t.runSpeed;
  pc->f_JumpSpeed = t.jumpSpeed;
  pc->f_Gravity = t.gravity;
  pc->s_CrouchKey = eng::keys::kCrouch;
  pc->s_StandKey = eng::keys::kStand;
  pc->s_ProneKey = eng::keys::kCrawl;
  pc->f_CrouchHeight = t.crouchHeight;
  pc->f_CrouchSpeedMultiplier = t.crouchSpeedMultiplier;
  pc->f_CrawlHeight = t.crawlHeight;
  pc->f_CrawlSpeedMultiplier = t.crawlSpeedMultiplier;
  pc->f_HeightChangeSpeed = t.heightChangeSpeed;
  pc->handAnimator = walkHands;
  player->AddComponent<AnimateMovement>()->lerpSpeed = t.handsBlendSpeed;

  GlobalVariables& g = *s.globals;
  g.playerController = pc;
  g.cameraController = look;
  g.playerCharacterController = cc;
  g.BoxHandAnimator = carryHands;

  s.player = player;
  s.playerCamera = cam;
  BuildCashierView(s);
}

}  // namespace content
