// The side cashier's template carries what the sale and the placement need: the employee with its
// hand and "Scan", a bagging spot for each of the most items a customer buys, the spots to stand
// and queue on in front of the counter, the fee, and the ghost and box that bring it.
#include <gtest/gtest.h>

#include "SideCashierTestSupport.h"
#include "customers/SideCashierDeducter.h"
#include "engine/anim/Animator.h"
#include "player/Raycasting.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/RaycastGhost.h"

TEST(SideCashierTemplate, ACounterWithItsEmployeeSpotsGhostAndBox) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  eng::GameObject* t = side::StationTemplate();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->layer, Raycasting::kSideCashier);
  const SideCashier* s = t->GetComponent<SideCashier>();
  ASSERT_NE(s, nullptr);
  EXPECT_NE(t->GetComponent<SideCashierDeducter>(), nullptr);
  const SideCashierNPC* employee = t->GetComponentInChildren<SideCashierNPC>();
  ASSERT_NE(employee, nullptr);
  EXPECT_EQ(employee->sideCashierMain.get(), s);
  ASSERT_NE(employee->handParent.get(), nullptr);
  const auto* anim = employee->gameObject()->GetComponent<eng::Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->HasState("Scan"));
  EXPECT_GE(s->ItemEmployeeSlot.size(), 11u) << "a customer buys up to eleven items";
  for (const eng::ObjRef& r : s->ItemEmployeeSlot) EXPECT_NE(r->GetComponent<Occupy>(), nullptr) << r->name;
  ASSERT_NE(s->CustomerBasketParent.get(), nullptr);
  ASSERT_NE(s->arriveWaypoint.get(), nullptr);
  ASSERT_FALSE(s->WaitPoints.empty());
  // In front of the counter (+Z) and clear of its footprint, the queue behind the pay spot.
  const float pay = s->arriveWaypoint->localPosition.z;
  EXPECT_GT(pay, 0.6f + 0.3f) << "an agent's radius clear of the counter";
  for (const eng::ObjRef& w : s->WaitPoints) EXPECT_GT(w->localPosition.z, pay + 0.5f);
  ASSERT_NE(s->myType.get(), nullptr);
  EXPECT_EQ(s->myType->name, "SideCashier");
  EXPECT_NE(s->myType->GetComponent<RaycastGhost>(), nullptr);
  const BigBoxDataHolder* box = eng::E().FindTemplate("FurnitureBox SideCashier")->GetComponent<BigBoxDataHolder>();
  EXPECT_EQ(box->myPrefabType.get(), s->myType.get()) << "the box unpacks into the station's ghost";
}
