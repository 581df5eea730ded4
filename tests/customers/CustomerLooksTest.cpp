// The customers look like people of several heights and colours, and their animator states move
// their limbs: the walk swings the legs, the idle puts a hand on the hip, the picks bend and reach.
#include <set>

#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "content/CustomerPose.h"
#include "customers/npcChooser.h"
#include "engine/anim/Animator.h"
#include "engine/core/EulerAngles.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"

using namespace cust;

namespace {

float Pitch(const eng::ObjRef& pivot) {
  float x = eng::EulerFromQuat(pivot->localRotation).x;
  return x > 180.0f ? x - 360.0f : x;
}

}  // namespace

TEST(CustomerLooks, FourTemplatesOfDifferentHeightsAndColours) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  std::set<float> heights;
  std::set<float> shirts;
  for (const char* name : {"Customer A", "Customer B", "Customer C", "Customer D"}) {
    eng::GameObject* t = eng::E().FindTemplate(name);
    ASSERT_TRUE(t) << name;
    EXPECT_EQ(t->tag, "NPC");
    heights.insert(t->GetComponent<eng::CapsuleCollider>()->height);
    shirts.insert(eng::E().FindTemplate(name)->GetComponentInChildren<content::CustomerPose>(true)->waist->GetChild(0)
                      ->GetComponent<eng::MeshRenderer>()->color.r);
    EXPECT_EQ(t->GetComponent<npcChooser>()->npcList.size(), 3u);
  }
  EXPECT_EQ(heights.size(), 4u);
  EXPECT_EQ(shirts.size(), 4u);
}

TEST(CustomerLooks, TheStatesMoveTheLimbs) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  NPC* npc = NewCustomer({-3.0f, 0.0f, 8.0f});
  h.Frames(1);
  npc->StopAllRoutines();
  auto* pose = npc->gameObject()->GetComponent<content::CustomerPose>();
  // One hair style is kept and shown.
  int shown = 0;
  for (const eng::ObjRef& r : npc->gameObject()->GetComponent<npcChooser>()->npcList) shown += r && r->activeSelf();
  EXPECT_EQ(shown, 1);

  npc->aiPath->SetDestination({3.0f, 0.0f, 8.0f});
  float swing = 0.0f;
  for (int i = 0; i < 60; ++i, h.Frames(1)) swing = std::max(swing, std::abs(Pitch(pose->hipL)));
  EXPECT_GT(swing, 15.0f);

  // Where a limb points, in its parent's space: the torso up, an arm down from the shoulder.
  struct Case {
    const char* state;
    const eng::ObjRef* pivot;
    glm::vec3 rest, toward;  // the limb's direction at rest, and the way it should point now
    float time;
  };
  const glm::vec3 up(0, 1, 0), down(0, -1, 0), forward(0, 0, 1);
  for (const Case c : {Case{"LowPick", &pose->waist, up, glm::normalize(up + forward), 1.2f},
                       Case{"MiddlePick", &pose->shoulderR, down, forward, 0.9f},
                       Case{"HighPick", &pose->shoulderR, down, up, 0.7f}}) {
    SCOPED_TRACE(c.state);
    npc->npcAnimator->Play(c.state);
    h.Wait(c.time);
    EXPECT_GT(glm::dot((*c.pivot)->localRotation * c.rest, c.toward), 0.8f);
  }
  npc->npcAnimator->Play("HipWait");
  h.Wait(0.5f);
  EXPECT_LT(eng::EulerFromQuat(pose->shoulderR->localRotation).z, 340.0f);  // the right hand on the hip
}
