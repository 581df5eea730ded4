// The look-ray over time: moving the aim between objects, carrying and dropping, gates tested at
// the press, cashier mode, price-tag highlights, objects without their component, the content
// panel, and what a miss leaves in the hit.
#include "LookRayFixture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/SetTextData.h"

namespace lookray {
namespace {

// Drives the look-ray through sequences of aims, flags and button presses, with Fake targets that
// count the uses, drops and destroys they receive. Each frame the ray decides from the aimed
// layer, the tool in hand and the shop's flags which buttons are shown and what they are bound to;
// a press then runs the bound listener. The tests therefore check both sides: what is shown after
// a frame, and which target's counter moved after a press. Several tests loop over rows in one
// scene, so each row must undo its flags, tool and targets before the next.
TEST_F(LookRay, AimingOneObjectThenTheNextRunsOnlyTheNextOnesOperation) {
  struct Kind {
    int layer;
    const char* tool;
    const char* press;
    // A pointer to member lets each row name the counter its button should raise, uses or
    // destroys, so one loop serves both.
    int Fake::*counter;
  };
  // Layers 18 and 19 appear twice: with an empty hand they offer the move button, with the eraser
  // the destroy button.
  const Kind kinds[] = {
      {15, "", "InteractButton", &Fake::uses},     {13, "", "ChangePriceButton", &Fake::uses},
      {11, "", "MoveButton", &Fake::uses},         {18, "", "MoveButton", &Fake::uses},
      {19, "", "MoveButton", &Fake::uses},         {12, "", "UnpackButton", &Fake::uses},
      {6, "", "pickupButton", &Fake::uses},        {18, "Eraser", "DestroyButton", &Fake::destroys},
      {19, "Eraser", "DestroyButton", &Fake::destroys},
  };
  int n = 0;
  for (const Kind& k : kinds) {
    SCOPED_TRACE(std::string(k.press) + " on layer " + std::to_string(k.layer));
    const std::string a = "A" + std::to_string(n), b = "B" + std::to_string(n++);
    Fake* fa = Target(a, k.layer, Ahead(2.5f, -0.4f));
    Fake* fb = Target(b, k.layer, Ahead(2.5f, 0.4f));
    Hold(k.tool);
    // A is aimed first so that its listener is bound. If B's were added without removing it, the
    // press would raise both counters.
    AimAt(a);
    AimAt(b);
    ASSERT_TRUE(h.Press(k.press)) << h.error;
    EXPECT_EQ(fa->*k.counter, 0);
    EXPECT_EQ(fb->*k.counter, 1);
    Hold("");
    // The aim leaves before the targets are destroyed, and the frame after that lets the ray
    // settle with nothing in front of it for the next row.
    AimAtNothing();
    eng::E().Destroy(fa->gameObject());
    eng::E().Destroy(fb->gameObject());
    h.Frames(1);
  }
}

// The carried box stands for the real one: its pick-up sets the carried state, its drop starts
// the drop, and the test lands it.
TEST_F(LookRay, AfterCarryAMissADropAndALandingThePickUpActsOnTheAimedBox) {
  Fake* box = Target("LoneBox", Raycasting::kStockBox, Ahead(2.0f));
  // The fake only sets the flag and does not move, so it can be aimed at again later as if it had
  // landed in the same place.
  box->onUse = [this] { g->holdingBox = true; };
  box->onDrop = [box] { box->dropping = true; };
  AimAt("LoneBox");
  ASSERT_TRUE(h.Press("pickupButton")) << h.error;
  ASSERT_TRUE(g->holdingBox);

  AimAtNothing();  // the frame without a hit
  // The drop button depends on the carried box and not on a hit, so it must be there even when the
  // ray meets nothing.
  EXPECT_EQ(Shown(), std::set<std::string>{"drop"});
  ASSERT_TRUE(h.Press("dropButton")) << h.error;
  EXPECT_EQ(box->drops, 1);
  h.Frames(1);
  EXPECT_EQ(Shown(), std::set<std::string>{}) << "no drop button while the drop runs";
  AimAt("LoneBox");
  EXPECT_EQ(Shown(), std::set<std::string>{}) << "and none while it has not landed, whatever is aimed";

  // Landing clears both flags, as either one alone would keep the pick-up button away. The aim
  // does not change, so the next frame must bring the button back by itself.
  box->dropping = false;  // landed while aimed
  g->holdingBox = false;
  h.Frames(1);
  EXPECT_EQ(Shown(), (std::set<std::string>{"pickUp", "dataObject"}));
  ASSERT_TRUE(h.Press("pickupButton")) << h.error;
  // The second use shows that the pick-up was bound afresh after the carry, with no new aim
  // needed.
  EXPECT_EQ(box->uses, 2);
}

TEST_F(LookRay, WithABoxCarriedAnotherBoxOffersNothingAndDropStillDropsTheCarriedOne) {
  Fake* carried = Target("Carried", Raycasting::kStockBox, Ahead(2.0f, -0.5f));
  Fake* other = Target("Other", Raycasting::kStockBox, Ahead(2.0f, 0.5f));
  carried->onUse = [this] { g->holdingBox = true; };
  AimAt("Carried");
  ASSERT_TRUE(h.Press("pickupButton")) << h.error;
  // The aimed box and the carried box now differ, so a drop bound to whatever is aimed would show
  // up in the wrong counter.
  AimAt("Other");
  EXPECT_EQ(Shown(), std::set<std::string>{"drop"});
  ASSERT_TRUE(h.Press("dropButton")) << h.error;
  EXPECT_EQ(carried->drops, 1);
  EXPECT_EQ(other->drops, 0);
  EXPECT_EQ(other->uses, 0);
}

// Each bound listener tests its gate again: a flag raised after the aim refuses the press.
TEST_F(LookRay, AGateThatClosesAfterTheAimRefusesThePress) {
  struct Gate {
    int layer;
    const char* tool;
    const char* press;
    // Receives both state objects because the gates are spread over them. The last row uses
    // neither: there the gate is the tool in hand, which is taken away.
    std::function<void(GlobalVariables&, ShopVariable&)> close;
    int Fake::*counter;
  };
  const Gate gates[] = {
      {15, "", "InteractButton", [](GlobalVariables& gv, ShopVariable&) { gv.InteractProgress = true; }, &Fake::uses},
      {15, "", "InteractButton", [](GlobalVariables&, ShopVariable& sv) { sv.SellProgress = true; }, &Fake::uses},
      {13, "", "ChangePriceButton", [](GlobalVariables& gv, ShopVariable&) { gv.buildingPlaceMode = true; }, &Fake::uses},
      {11, "", "MoveButton", [](GlobalVariables& gv, ShopVariable&) { gv.holdingBox = true; }, &Fake::uses},
      {12, "", "UnpackButton", [](GlobalVariables& gv, ShopVariable&) { gv.rearrangeItem = true; }, &Fake::uses},
      {6, "", "pickupButton", [](GlobalVariables& gv, ShopVariable&) { gv.buildingPlaceMode = true; }, &Fake::uses},
      {18, "Eraser", "DestroyButton", [](GlobalVariables&, ShopVariable& sv) { sv.CurrentPeopleInside = 1; },
       &Fake::destroys},
      {19, "Eraser", "DestroyButton", [](GlobalVariables&, ShopVariable&) { InventoryHandler::ClearHand(); },
       &Fake::destroys},
  };
  int n = 0;
  for (const Gate& gate : gates) {
    SCOPED_TRACE(std::string(gate.press) + " #" + std::to_string(n));
    const std::string name = "G" + std::to_string(n++);
    Fake* f = Target(name, gate.layer, Ahead(2.5f));
    Hold(gate.tool);
    AimAt(name);
    // The flag changes after the aim's frame and before the press, so the button is still shown
    // and bound from the open gate. The press itself succeeds, and a counter of 0 proves that the
    // listener refused.
    gate.close(*g, *shop);
    EXPECT_TRUE(h.Press(gate.press)) << "still shown from the last frame: " << h.error;
    EXPECT_EQ(f->*gate.counter, 0);
    // All flags are put back, whichever one the row raised; one left set would close the gates of
    // later rows and let them pass for the wrong reason.
    g->InteractProgress = g->buildingPlaceMode = g->holdingBox = g->rearrangeItem = false;
    shop->SellProgress = false;
    shop->CurrentPeopleInside = 0;
    Hold("");
    AimAtNothing();
    eng::E().Destroy(f->gameObject());
    h.Frames(1);
  }
}

TEST_F(LookRay, SwitchedOffForCashierModeNothingStaysShownOrBound) {
  Fake* door = Target("FakeDoor", Raycasting::kInteractable, Ahead(2.5f, -0.4f));
  Fake* bar = Target("Bar", Raycasting::kShelfBar, Ahead(2.5f, 0.4f));
  // A carried box is what makes the aimed bar show its fill prompt.
  g->holdingBox = true;
  AimAt("Bar");
  ASSERT_TRUE(bar->fillPrompt->activeSelf());
  AimAt("FakeDoor");  // the bar stays remembered with its prompt hidden by the next aim only
  ASSERT_EQ(Shown(), std::set<std::string>{"Interact"});
  AimAt("Bar");
  // Empty listeners give these two buttons something to lose; without them the zero counts below
  // would hold even if switching off removed nothing.
  g->FillButton->onClick.AddListener([] {});  // as the bar's prompt binds it
  g->eraseShelfButton->onClick.AddListener([] {});
  ray->SetEnabled(false);
  h.Frames(1);
  EXPECT_EQ(Shown(), std::set<std::string>{});
  EXPECT_FALSE(bar->fillPrompt->activeSelf());
  // The remembered bar is forgotten too, so a later aim at it starts afresh.
  EXPECT_FALSE(ray->lastHitShelfData);
  for (const auto* b : {&g->InteractButton, &g->pickupButton, &g->dropButton, &g->MoveButton, &g->DestroyButton,
                        &g->ChangePriceButton, &g->UnpackButton, &g->FillButton, &g->eraseShelfButton,
                        &g->eraseAllShelfButton})
    EXPECT_EQ(Listeners(*b), 0u);
  // A hidden button cannot be pressed, so here the press fails, unlike a press on a shown button
  // whose gate has closed.
  EXPECT_FALSE(h.Press("InteractButton"));
  EXPECT_EQ(door->uses, 0);

  // Back on, the next frame brings the buttons up to date.
  g->holdingBox = false;
  ray->SetEnabled(true);
  AimAt("FakeDoor");
  EXPECT_EQ(Shown(), std::set<std::string>{"Interact"});
  ASSERT_TRUE(h.Press("InteractButton")) << h.error;
  EXPECT_EQ(door->uses, 1);
}

TEST_F(LookRay, TheHighlightFollowsTheAimFromTagToTag) {
  Target("TagA", Raycasting::kPriceTag, Ahead(2.5f, -0.7f));
  Target("TagB", Raycasting::kPriceTag, Ahead(2.5f, 0.0f));
  Target("TagC", Raycasting::kPriceTag, Ahead(2.5f, 0.7f));
  auto* a = eng::E().Find("TagA")->AddComponent<eng::Animator>();
  auto* b = eng::E().Find("TagB")->AddComponent<eng::Animator>();
  a->AddState("Pulse");
  b->AddState("Pulse");
  // Both animators start switched off, so an enabled one can only be the work of the aim.
  a->SetEnabled(false);
  b->SetEnabled(false);
  AimAt("TagA");
  EXPECT_TRUE(a->enabled());
  AimAt("TagB");
  EXPECT_FALSE(a->enabled()) << "the first tag stays lit";
  EXPECT_TRUE(b->enabled());
  // With no animator to switch on, the ray must still switch off the one before it, and the price
  // button appears as for any tag.
  AimAt("TagC");  // a tag without an animator
  EXPECT_FALSE(b->enabled());
  EXPECT_EQ(Shown(), std::set<std::string>{"ChangePrice"});
  AimAt("TagB");
  // B is lit once more so that the last check covers leaving a tag for empty space as well as for
  // another tag.
  AimAtNothing();
  EXPECT_FALSE(b->enabled());
}

TEST_F(LookRay, AnObjectOnAKnownLayerWithoutItsComponentUnbindsTheButton) {
  for (int layer : {11, 12, 13, 15, 18, 6}) {
    SCOPED_TRACE(layer);
    const std::string with = "With" + std::to_string(layer), bare = "Bare" + std::to_string(layer);
    Fake* f = Target(with, layer, Ahead(2.5f, -0.4f));
    // The last argument leaves the component off: the object has the right layer and a collider to
    // hit, but nothing for a button to act on.
    Target(bare, layer, Ahead(2.5f, 0.4f), false);
    AimAt(with);
    // Makes sure a button was shown for the complete object first; otherwise the empty set and
    // zero listeners below would prove nothing.
    ASSERT_FALSE(Shown().empty());
    AimAt(bare);
    EXPECT_EQ(Shown(), std::set<std::string>{});
    for (const auto* b : {&g->InteractButton, &g->pickupButton, &g->MoveButton, &g->ChangePriceButton,
                          &g->UnpackButton})
      EXPECT_EQ(Listeners(*b), 0u);
    EXPECT_EQ(f->uses, 0);
    eng::E().Destroy(f->gameObject());
    eng::E().Destroy(eng::E().Find(bare));
    h.Frames(1);
  }
}

TEST_F(LookRay, TheContentPanelShowsTheAimedBoxsItemAndClearsForAnUnknownId) {
  // The two ids differ only in the case of the first letter, so a lookup that ignored case would
  // fill the panel for both.
  Target("ColaBox", Raycasting::kStockBox, Ahead(2.0f, -0.4f))->item = "Cola";
  Target("OddBox", Raycasting::kStockBox, Ahead(2.0f, 0.4f))->item = "cola";  // ids are case-sensitive
  eng::GameObject* panel = g->dataObject.get();
  auto* data = panel->GetComponent<SetTextData>();
  AimAt("ColaBox");
  h.Frames(1);
  EXPECT_EQ(data->ItemName->text, "Cola");
  EXPECT_EQ(data->icoSprite->sprite, "cola");
  AimAt("OddBox");
  h.Frames(1);
  // The panel stays open for an unknown id and only its fields are emptied, so the previous box's
  // name and picture cannot linger.
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(data->ItemName->text, "");
  EXPECT_EQ(data->icoSprite->sprite, "");
  AimAt("ColaBox");
  EXPECT_EQ(data->ItemName->text, "Cola");
}

TEST_F(LookRay, AMissKeepsTheLastPointWithNoCollider) {
  Target("Spot", Raycasting::kBuildableFloor, Ahead(2.5f));
  AimAt("Spot");
  ASSERT_TRUE(Raycasting::hit.collider);
  const glm::vec3 point = Raycasting::hit.point;
  // Rules out a point still at the origin, with which the comparison after the miss would pass
  // without a real hit.
  EXPECT_GT(glm::length(point), 1.0f);
  AimAtNothing();
  EXPECT_FALSE(Raycasting::hit.collider);
  // Code that reads the point must test the collider first, because after a miss the point is the
  // one from the last hit.
  EXPECT_EQ(Raycasting::hit.point, point);
  EXPECT_TRUE(h.State()["aimed"].is_null());
}

TEST_F(LookRay, TheEraserOnABarOfAnOpenShopToastsEveryFrameAndFreezesTheLaterButtons) {
  Fake* tag = Target("Tag", Raycasting::kPriceTag, Ahead(2.5f, -0.4f));
  Fake* bar = Target("Bar", Raycasting::kShelfBar, Ahead(2.5f, 0.4f));
  AimAt("Tag");
  ASSERT_EQ(Shown(), std::set<std::string>{"ChangePrice"});
  shop->Open = true;
  Hold("Eraser");
  // Counted before the aim, so that only toasts from the frames below are added: one from the aim
  // and two from h.Frames(2) make three.
  const size_t before = h.Toasts().size();
  AimAt("Bar");
  h.Frames(2);
  const auto toasts = h.Toasts();
  ASSERT_EQ(toasts.size(), before + 3);
  EXPECT_EQ(toasts.back(), "Close the shop to use eraser!");
  // The ray stops early in such a frame, so the button set for the tag is neither hidden nor bound
  // anew and stays on screen although a bar is aimed.
  EXPECT_EQ(Shown(), std::set<std::string>{"ChangePrice"}) << "the later blocks did not run";
  EXPECT_FALSE(bar->erasePrompt->activeSelf());
  // The kept button is still gated at the press: a tool is in hand.
  ASSERT_TRUE(h.Press("ChangePriceButton")) << h.error;
  EXPECT_EQ(tag->uses, 0);

  shop->Open = false;
  // Once the shop is closed the blocks run to the end again: the leftover price button goes and
  // the erase button and prompt appear, with no new aim.
  h.Frames(1);
  EXPECT_TRUE(bar->erasePrompt->activeSelf());
  EXPECT_EQ(Shown(), std::set<std::string>{"EraseShelf"});
}

}  // namespace
}  // namespace lookray

namespace lookray {
namespace {

TEST_F(LookRay, ABarAimedAgainAfterLookingAwayShowsItsPromptAgain) {
  Fake* bar = Target("BarOne", Raycasting::kShelfBar, Ahead(2.5f));
  g->holdingBox = true;
  AimAt("BarOne");
  ASSERT_TRUE(bar->fillPrompt->activeSelf());
  AimAtNothing();
  // Looking away has to hide the prompt and also forget the bar; if it were still remembered, the
  // second aim would count as no change and show nothing.
  EXPECT_FALSE(bar->fillPrompt->activeSelf());
  EXPECT_EQ(Shown(), std::set<std::string>{});
  AimAt("BarOne");
  EXPECT_TRUE(bar->fillPrompt->activeSelf());
  EXPECT_EQ(Shown(), std::set<std::string>{"Fill"});

  // During a fill the aimed bar is remembered without a prompt, shown again once the aim left it.
  g->moveProgress = true;
  h.Frames(1);
  EXPECT_FALSE(bar->fillPrompt->activeSelf());
  g->moveProgress = false;
  h.Frames(1);
  // The flag is down again, but the bar is the same as in the frame before, so nothing prompts it
  // to show.
  EXPECT_FALSE(bar->fillPrompt->activeSelf());
  // The miss in between makes the next aim count as a new one, which brings the prompt back.
  AimAtNothing();
  AimAt("BarOne");
  EXPECT_TRUE(bar->fillPrompt->activeSelf());
}

}  // namespace
}  // namespace lookray
