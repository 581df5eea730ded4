/*
 * Drives the ray trigger through real frames with a replaced ray caster that returns whatever
 * object the test chose and records the ray it was given. The trigger sets highlighted on the
 * effect of the same object, and IsShown also takes the effect's own switch into account.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/HighlightEffect.h"
#include "engine/services/HighlightRayTrigger.h"

namespace {

using eng::Engine;
using eng::GameObject;

TEST(HighlightTest, RayTriggerLightsWhileTheCameraRayHitsTheObjectOrAChild) {
  Engine::Reset();
  GameObject* cam = Engine::Get().CreateObject("CashierCamera");
  GameObject* item = Engine::Get().CreateObject("Item");
  GameObject* part = Engine::Get().CreateObject("Lid", item);
  GameObject* other = Engine::Get().CreateObject("Other");
  auto* fx = item->AddComponent<eng::HighlightEffect>();
  auto* trig = item->AddComponent<eng::HighlightRayTrigger>();
  trig->camera = cam;

  GameObject* aimed = nullptr;
  glm::vec3 seenOrigin{0.0f}, seenDir{0.0f};
  eng::HighlightRayTrigger::SetRayCaster([&](glm::vec3 o, glm::vec3 d, float) {
    seenOrigin = o;
    seenDir = d;
    return aimed;
  });
  cam->SetPosition({1, 2, 3});
  auto frame = [] { Engine::Get().Frame(1.0f / 60.0f); };

  frame();
  EXPECT_FALSE(fx->highlighted);
  EXPECT_EQ(seenOrigin, glm::vec3(1, 2, 3));
  EXPECT_NEAR(glm::length(seenDir - cam->forward()), 0.0f, 1e-6);
  aimed = part;
  frame();
  EXPECT_TRUE(fx->IsShown());
  aimed = other;
  frame();
  EXPECT_FALSE(fx->highlighted);
  aimed = item;
  frame();
  EXPECT_TRUE(fx->highlighted);
  // aimed is still item, so the light goes out because of the inactive camera and not because the
  // ray misses.
  cam->SetActive(false);  // a hidden view lights nothing
  frame();
  EXPECT_FALSE(fx->highlighted);
  cam->SetActive(true);
  frame();
  EXPECT_TRUE(fx->highlighted);
  // Switching the trigger off puts the light out; the effect switched off hides it.
  trig->SetEnabled(false);
  EXPECT_FALSE(fx->highlighted);
  // Set by hand while the trigger is off, so that the effect's own switch is what makes IsShown
  // false.
  fx->highlighted = true;
  fx->SetEnabled(false);
  EXPECT_FALSE(fx->IsShown());

  // The caster holds references to this test's locals, so it must not stay set after the test
  // returns.
  eng::HighlightRayTrigger::SetRayCaster({});
  Engine::Reset();
}

}  // namespace
