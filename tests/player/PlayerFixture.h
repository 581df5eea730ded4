/*
 * Gives a player test a small world it can drive frame by frame and read back. Build registers a
 * scene whose callback runs BuildPlayerScene, loads it, looks the objects up again and lets the
 * player settle before emptying the hub log. A test then scripts axes and keys through the touch
 * input singleton, runs frames, and reads the outcome from the controller's velocity, the static
 * head-motion state and the log. The helpers that read the player need Build to have run, since
 * the pointers are null until then.
 */
#pragma once
// A floor, a player with its capsule, look, hands and the hub that the hands' blend reads, built
// as a scene so every setting is in place when the components wake. Frames run at 1/60 s with
// scripted axes and keys.
#include <vector>

#include <gtest/gtest.h>

#include "FreshEngineTest.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/headmotion/HeadMotion.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "player/AnimateMovement.h"
#include "player/FPK_CameraController.h"
#include "player/FPK_PlayerControllerDemo.h"
#include "shop_state/GlobalVariables.h"

namespace playertest {

constexpr float kDt = 1.0f / 60.0f;

// Every hub report, in order.
struct HubLog : eng::Behaviour<HubLog> {
  // The handlers append without comparing to the last entry, so a state reported twice in a row is
  // seen twice.
  std::vector<eng::MovementState> moves;
  std::vector<eng::Stance> stances;
  void Awake() override {
    eng::HeadMotion::Hub().movementChanged.Add(this, [this](eng::MovementState s) { moves.push_back(s); });
    eng::HeadMotion::Hub().stanceReported.Add(this, [this](eng::Stance s) { stances.push_back(s); });
  }
  void Clear() {
    moves.clear();
    stances.clear();
  }
};

struct PlayerSettings {
  float walk = 3.0f, run = 6.0f, jump = 5.0f, gravity = 15.0f;
  float heightChangeSpeed = 5.0f;
  bool wall = false;  // a wall 3 m ahead (+Z)
};

inline void BuildPlayerScene(const PlayerSettings& ps) {
  auto& e = eng::E();
  e.CreateObject("HubLog")->AddComponent<HubLog>();
  auto* globals = e.CreateObject("Globals")->AddComponent<GlobalVariables>();

  eng::GameObject* floor = e.CreateObject("Floor");
  // Half the floor's thickness below zero, which puts its top face at y 0.
  floor->SetLocalPosition({0.0f, -0.5f, 0.0f});
  floor->AddComponent<eng::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
  if (ps.wall) {
    eng::GameObject* wall = e.CreateObject("Wall");
    // The centre is at z 3.5 and the wall is 1 thick, so its near face stands at 3.5 - 0.5 = 3.
    wall->SetLocalPosition({0.0f, 1.5f, 3.5f});
    wall->AddComponent<eng::BoxCollider>()->SetSize({20.0f, 3.0f, 1.0f});
  }

  eng::GameObject* player = e.CreateObject("Player");
  player->tag = "Player";
  auto* cc = player->AddComponent<eng::CharacterController>();
  cc->SetHeight(1.8f);
  cc->SetRadius(0.35f);
  // Half the height, so the capsule's feet sit at the player's origin: 0.9 - 1.8 / 2 = 0.
  cc->SetCenter({0.0f, 0.9f, 0.0f});
  eng::GameObject* cam = e.CreateObject("PlayerCamera", player);
  cam->SetLocalPosition({0.0f, 1.65f, 0.0f});
  auto* look = cam->AddComponent<FPK_CameraController>();
  look->b_RotatesPlayer = true;
  look->t_Player = player;
  look->v2_Sensitivity = {1.0f, 1.0f};
  look->v2_Smooth = {0.0f, 0.0f};

  auto hands = [&](const char* name) {
    auto* a = e.CreateObject(name, cam)->AddComponent<eng::Animator>();
    a->AddState("Idle", 1.0f, true, 0);
    a->AddLayer("Walk");
    a->AddState("Walk", 1.0f, true, 1);
    return a;
  };
  auto* walkHands = hands("Hands");
  auto* boxHands = hands("BoxHands");
  e.CreateObject("HandsBlend")->AddComponent<AnimateMovement>();

  auto* pc = player->AddComponent<FPK_PlayerControllerDemo>();
  pc->f_WalkSpeed = ps.walk;
  pc->f_RunSpeed = ps.run;
  pc->f_JumpSpeed = ps.jump;
  pc->f_Gravity = ps.gravity;
  pc->s_CrouchKey = "C";
  pc->s_StandKey = "X";
  pc->s_ProneKey = "Z";
  pc->f_CrouchHeight = 1.1f;
  pc->f_CrouchSpeedMultiplier = 0.5f;
  pc->f_CrawlHeight = 0.6f;
  pc->f_CrawlSpeedMultiplier = 0.3f;
  pc->f_HeightChangeSpeed = ps.heightChangeSpeed;
  pc->handAnimator = walkHands;

  // The globals object was created early but is linked here, because the components it points to
  // had to exist first.
  globals->BoxHandAnimator = boxHands;
  globals->playerCharacterController = cc;
  globals->playerController = pc;
  globals->cameraController = look;
}

class PlayerFixture : public FreshEngineTest {
 protected:
  void Build(PlayerSettings ps = {}) {
    // Captured by value: the scene callback keeps its own settings and does not depend on Build's
    // parameter.
    eng::Engine::RegisterScene("PlayerFixture", [ps] { BuildPlayerScene(ps); });
    eng::E().LoadSceneNow("PlayerFixture");
    player = eng::E().Find("Player");
    cc = player->GetComponent<eng::CharacterController>();
    pc = player->GetComponent<FPK_PlayerControllerDemo>();
    hubLog = eng::E().FindObjectOfType<HubLog>();
    walkHands = eng::E().Find("Hands")->GetComponent<eng::Animator>();
    boxHands = eng::E().Find("BoxHands")->GetComponent<eng::Animator>();
    Frames(30);  // settle on the floor
    // Reports from the settling frames are dropped, so a test's log starts with its own input.
    hubLog->Clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng::E().Frame(kDt);
  }
  // Runs no frame by itself, unlike Key and Keys; follow it with Frames.
  void Axes(float h, float v) {
    eng::TouchInput::Get().SetAxis("Horizontal", h);
    eng::TouchInput::Get().SetAxis("Vertical", v);
  }
  // Pressed for the next frame, which runs.
  void Key(const char* name) {
    eng::TouchInput::Get().Press(name);
    eng::E().Frame(kDt);
    eng::TouchInput::Get().Release(name);
  }
  // The keys go down together, so one frame sees them all held, which separate Key calls cannot
  // give.
  void Keys(std::initializer_list<const char*> names) {
    for (const char* n : names) eng::TouchInput::Get().Press(n);
    eng::E().Frame(kDt);
    for (const char* n : names) eng::TouchInput::Get().Release(n);
  }
  // Full 3D length, so falling and jumping count; Planar leaves the vertical part out.
  float Speed() const { return glm::length(cc->velocity()); }
  glm::vec2 Planar() const { return {cc->velocity().x, cc->velocity().z}; }
  eng::MovementState CurState() const { return eng::HeadMotion::CurrentMovementState(); }
  eng::Stance CurStance() const { return eng::HeadMotion::CurrentStance(); }

  eng::GameObject* player = nullptr;
  eng::CharacterController* cc = nullptr;
  FPK_PlayerControllerDemo* pc = nullptr;
  HubLog* hubLog = nullptr;
  eng::Animator* walkHands = nullptr;
  eng::Animator* boxHands = nullptr;
};

}  // namespace playertest
