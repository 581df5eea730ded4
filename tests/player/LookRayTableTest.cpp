// The look-ray's table: layer x flags x hand -> the context buttons shown, and the one bound
// button's click reaching the aimed object's operation.
#include "LookRayFixture.h"

namespace lookray {
namespace {

// Checks the look-ray's choice of buttons against fake components, then the length of the ray. For
// each table row a fresh target is placed in front of the player, the global flags, customers and
// hand are set, and one aimed frame decides what is shown; a listed button is then pressed and the
// fake's counters tell which operation ran. All rows share one running shop, so each must put its
// state back before the next. The flag values are separate bits, so a row can combine them: HB |
// BP is 3.
enum Flags : uint32_t { HB = 1, BP = 2, RA = 4, IP = 8, SP = 16 };

// Rows fill these fields by position, so reordering them means reordering every row.
struct Case {
  const char* what;
  int layer;
  uint32_t flags;
  const char* tool;  // "" empty hand
  int people;
  bool open;
  std::set<std::string> shown;
  const char* press;  // the bound button to press, or null
  // Names the Fake counter that the press must raise. It is null together with press and is only
  // read when press is set.
  int Fake::*counter;
};

// Rows that differ in one input show which one decides. For the side cashier with the eraser, an
// open shop still allows destroying, but one customer inside or a carried box does not. On a shelf
// bar the eraser wins over a carried box. The shelf bar rows press nothing; their prompts are
// checked instead.
const Case kCases[] = {
    {"interactable", 15, 0, "", 0, false, {"Interact"}, "InteractButton", &Fake::uses},
    {"interactable, box carried", 15, HB, "", 0, false, {"Interact"}, "InteractButton", &Fake::uses},
    {"interactable in build mode", 15, BP, "", 0, false, {"Interact"}, "InteractButton", &Fake::uses},
    {"interactable while a tap runs", 15, IP, "", 0, false, {}, nullptr, nullptr},
    {"interactable while a scan runs", 15, SP, "", 0, false, {}, nullptr, nullptr},
    {"price tag", 13, 0, "", 0, false, {"ChangePrice"}, "ChangePriceButton", &Fake::uses},
    {"price tag, box carried", 13, HB, "", 0, false, {"ChangePrice"}, "ChangePriceButton", &Fake::uses},
    {"price tag, eraser", 13, 0, "Eraser", 0, false, {}, nullptr, nullptr},
    {"price tag in build mode", 13, BP, "", 0, false, {}, nullptr, nullptr},
    {"price tag while rearranging", 13, RA, "", 0, false, {}, nullptr, nullptr},
    {"shelf unit", 11, 0, "", 0, false, {"Move"}, "MoveButton", &Fake::uses},
    {"shelf unit, box carried", 11, HB, "", 0, false, {}, nullptr, nullptr},
    {"shelf unit, eraser: never destroy", 11, 0, "Eraser", 0, false, {}, nullptr, nullptr},
    {"shelf unit in build mode", 11, BP, "", 0, false, {}, nullptr, nullptr},
    {"shelf unit while rearranging", 11, RA, "", 0, false, {}, nullptr, nullptr},
    {"side cashier", 18, 0, "", 0, false, {"Move"}, "MoveButton", &Fake::uses},
    {"side cashier, eraser", 18, 0, "Eraser", 0, false, {"DestroyB"}, "DestroyButton", &Fake::destroys},
    {"side cashier, eraser, open shop", 18, 0, "Eraser", 0, true, {"DestroyB"}, "DestroyButton", &Fake::destroys},
    {"side cashier, eraser, customer inside", 18, 0, "Eraser", 1, false, {}, nullptr, nullptr},
    {"side cashier, eraser, box carried", 18, HB, "Eraser", 0, false, {}, nullptr, nullptr},
    {"side cashier, other tool", 18, 0, "Broom", 0, false, {}, nullptr, nullptr},
    {"vending machine", 19, 0, "", 0, false, {"Move"}, "MoveButton", &Fake::uses},
    {"vending machine, eraser", 19, 0, "Eraser", 0, false, {"DestroyB"}, "DestroyButton", &Fake::destroys},
    {"vending machine in build mode", 19, BP, "Eraser", 0, false, {}, nullptr, nullptr},
    {"furniture box", 12, 0, "", 0, false, {"Unpack"}, "UnpackButton", &Fake::uses},
    {"furniture box, box carried", 12, HB, "", 0, false, {}, nullptr, nullptr},
    {"furniture box, eraser", 12, 0, "Eraser", 0, false, {}, nullptr, nullptr},
    {"furniture box while rearranging", 12, RA, "", 0, false, {}, nullptr, nullptr},
    {"stock box", 6, 0, "", 0, false, {"pickUp", "dataObject"}, "pickupButton", &Fake::uses},
    {"stock box, another carried", 6, HB, "", 0, false, {}, nullptr, nullptr},
    {"stock box, eraser", 6, 0, "Eraser", 0, false, {}, nullptr, nullptr},
    {"stock box in build mode", 6, BP, "", 0, false, {}, nullptr, nullptr},
    {"shelf bar, box carried", 8, HB, "", 0, false, {"Fill"}, nullptr, nullptr},
    {"shelf bar, box carried, eraser", 8, HB, "Eraser", 0, false, {"EraseShelf"}, nullptr, nullptr},
    {"shelf bar, eraser", 8, 0, "Eraser", 0, false, {"EraseShelf"}, nullptr, nullptr},
    {"shelf bar, eraser, customer inside", 8, 0, "Eraser", 1, false, {}, nullptr, nullptr},
    {"shelf bar, eraser, build mode", 8, BP, "Eraser", 0, false, {}, nullptr, nullptr},
    {"shelf bar, box carried, build mode", 8, HB | BP, "", 0, false, {}, nullptr, nullptr},
    {"wall", 0, 0, "", 0, false, {}, nullptr, nullptr},
    {"buildable floor", 7, 0, "Eraser", 0, false, {}, nullptr, nullptr},
};

TEST_F(LookRay, EachLayerFlagAndHandShowsItsButtonsAndTheClickReachesTheAimedObject) {
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string name = "Target" + std::to_string(n++);
    // Ahead uses the eye's position and a fixed -z, not the view direction, so looking at the sky
    // in the previous row does not shift the target. The cube's near face is 2.2 m away, well
    // inside the 5 m reach.
    Fake* f = Target(name, c.layer, Ahead(2.5f));
    g->holdingBox = c.flags & HB;
    g->buildingPlaceMode = c.flags & BP;
    g->rearrangeItem = c.flags & RA;
    g->InteractProgress = c.flags & IP;
    shop->SellProgress = c.flags & SP;
    shop->CurrentPeopleInside = c.people;
    shop->Open = c.open;
    Hold(c.tool);
    // Flags and hand must be set before this, because the frame run inside AimAt is the one whose
    // buttons are compared.
    AimAt(name);
    EXPECT_EQ(Shown(), c.shown);
    // Target creates the two prompts for this layer only; on other layers the references are empty
    // and must not be followed.
    if (c.layer == Raycasting::kShelfBar) {
      EXPECT_EQ(f->fillPrompt->activeSelf(), c.shown.count("Fill") == 1);
      EXPECT_EQ(f->erasePrompt->activeSelf(), c.shown.count("EraseShelf") == 1);
    }
    if (c.press) {
      EXPECT_TRUE(h.Press(c.press)) << h.error;
      // The fake is new in each row, so its counts start at 0. For the side cashier with the
      // eraser, destroys must be 1, and the sum of 1 below then proves that uses and drops stayed
      // 0.
      EXPECT_EQ(f->*c.counter, 1);
      EXPECT_EQ(f->uses + f->destroys + f->drops, 1) << "one operation per click";
    }
    // Clear the case away: nothing aimed hides everything, the flags go back.
    g->holdingBox = g->buildingPlaceMode = g->rearrangeItem = g->InteractProgress = false;
    shop->SellProgress = shop->Open = false;
    shop->CurrentPeopleInside = 0;
    Hold("");
    // Looking away comes before Destroy, so the buttons must hide because the ray lost a target
    // that still exists.
    AimAtNothing();
    EXPECT_EQ(Shown(), std::set<std::string>{});
    eng::E().Destroy(f->gameObject());
    // Lets the removal take effect before the next row puts its target in the same place.
    h.Frames(1);
  }
}

TEST_F(LookRay, ReachIsFiveMetresAndTenInBuildMode) {
  // Across the shop from the right, where nothing stands within 11 m.
  ASSERT_TRUE(h.Teleport({5.0f, 0.0f, 3.0f}));
  h.Frames(2);
  const glm::vec3 eye = h.PlayerCamera()->position();
  struct Reach {
    float face;  // distance from the eye to the target's near face
    bool build;
    bool hit;
  };
  // Each pair lies 0.1 m either side of a limit, 5 m and then 10 m.
  const Reach cases[] = {{4.9f, false, true}, {5.1f, false, false}, {9.9f, true, true}, {10.1f, true, false}};
  int n = 0;
  for (const Reach& r : cases) {
    SCOPED_TRACE(std::to_string(r.face) + (r.build ? " m in build mode" : " m"));
    const std::string name = "Far" + std::to_string(n++);
    // The extra 0.3 is half the cube's 0.6 m side: for a face at 4.9 m the centre goes 5.2 m along
    // -x. This layer keeps its button in build mode, as the table shows, so only the distance can
    // change the result.
    Target(name, Raycasting::kInteractable, {eye.x - r.face - 0.3f, eye.y, eye.z});
    g->buildingPlaceMode = r.build;
    AimAt(name);
    EXPECT_EQ(bool(Raycasting::hit.collider), r.hit);
    EXPECT_EQ(Shown().count("Interact"), r.hit ? 1u : 0u);
    EXPECT_FLOAT_EQ(ray->distanceRay, r.build ? 10.0f : 5.0f);
    eng::E().Destroy(eng::E().Find(name));
    h.Frames(1);
  }
}

}  // namespace
}  // namespace lookray
