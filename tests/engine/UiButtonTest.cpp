/*
 * Checks how a press travels from a screen position through visibility, blockers and draw order to
 * a button's listeners, along with the layout, fading, fill and rich text rules of the same UI.
 * The fixture tests build widgets under a canvas whose expected rectangles come from a 1920 x 1080
 * screen with y growing downwards, then press through the driver and look at what the listeners
 * recorded. The engine is one shared instance, reset around each fixture test, so pointers to its
 * objects must not be kept across a reset. The rich text tests work on plain strings and need no
 * engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/UiCanvasFixture.h"

namespace {

using eng::Button;
using eng::Engine;
using eng::GameObject;
using eng::UiTestDriver;

// A component with a method reachable by name, to wire buttons the way a scene does.
class Counter : public eng::Behaviour<Counter> {
 public:
  int hits = 0;
  void Hit() { ++hits; }
  // The table is static, so all counters share it and the returned pointer stays valid. It ties
  // the text "Hit" to the member function, which lets a listener be wired by component and name.
  const eng::MethodTable* Methods() const override {
    static const eng::MethodTable t{ENG_METHOD(Counter, Hit)};
    return &t;
  }
};

class UiButtonTest : public eng::testing::UiCanvasTest {
 protected:
  // Centred at the default position, the 200 x 100 button covers (860, 490) to (1060, 590), so a
  // tap at (960, 540) lands on it. A null parent means the canvas.
  Button* MakeButton(const std::string& name, glm::vec2 pos = {0, 0}, GameObject* parent = nullptr) {
    return Widget<Button>(name, pos, {200, 100}, parent);
  }
};

TEST_F(UiButtonTest, RemoveAllListenersKeepsSceneWiredOnes) {
  Button* b = MakeButton("Buy");
  GameObject* holder = Engine::Get().CreateObject("Holder");
  Counter* byName = holder->AddComponent<Counter>();
  std::vector<std::string> calls;
  b->onClick.AddPersistentListener([&] { calls.push_back("wired"); });
  b->onClick.AddPersistentListener(byName, "Hit");
  b->onClick.AddListener([&] { calls.push_back("runtime"); });

  // Takes away the run-time listener and leaves both persistent ones, the closure and the one
  // found by name. The press that follows must reach exactly those two.
  b->onClick.RemoveAllListeners();
  ASSERT_TRUE(UiTestDriver::Press("Buy"));
  EXPECT_EQ(calls, std::vector<std::string>{"wired"});
  EXPECT_EQ(byName->hits, 1);
  EXPECT_EQ(b->onClick.PersistentCount(), 2u);
  EXPECT_EQ(b->onClick.ListenerCount(), 0u);
}

TEST_F(UiButtonTest, ListenerThatRebindsDuringItsOwnClick) {
  Button* b = MakeButton("Interact");
  std::vector<std::string> calls;
  b->onClick.AddListener([&] {
    calls.push_back("A");
    // This removes the closure that is running, and the next line still uses what it captured. The
    // event therefore has to keep the listeners of a click alive until that click is over.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] { calls.push_back("C"); });
  });
  b->onClick.AddListener([&] { calls.push_back("B"); });

  // This click runs over the listeners bound when it started.
  ASSERT_TRUE(UiTestDriver::Press("Interact"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  // Emptied so that the second click is judged alone: A and B are gone by then, and C, added
  // during the first click, gets its first call.
  calls.clear();
  ASSERT_TRUE(UiTestDriver::Press("Interact"));
  EXPECT_EQ(calls, std::vector<std::string>{"C"});
}

TEST_F(UiButtonTest, ListenerOfObjectDestroyedThisFrameIsSkipped) {
  Button* b = MakeButton("Pick");
  GameObject* first = Engine::Get().CreateObject("First");
  GameObject* second = Engine::Get().CreateObject("Second");
  Counter* c1 = first->AddComponent<Counter>();
  Counter* c2 = second->AddComponent<Counter>();
  int unowned = 0;
  // The first listener destroys the second's object in the middle of the click.
  b->onClick.AddListener([&] { c1->Hit(); Engine::Get().Destroy(second); }, c1);
  // The second argument names the listener's owner. By the time its turn comes the first listener
  // has destroyed that owner's object, so it must be passed over instead of touching c2.
  b->onClick.AddListener([&] { c2->Hit(); }, c2);
  // Has no owner whose death could silence it, so it shows that the click carries on past a
  // skipped listener.
  b->onClick.AddListener([&] { ++unowned; });
  ASSERT_TRUE(UiTestDriver::Press("Pick"));
  EXPECT_EQ(c1->hits, 1);
  EXPECT_EQ(unowned, 1);
  EXPECT_EQ(Engine::Get().Find("Second"), nullptr);

  // An owner destroyed before the frame (not yet torn down) is skipped too, wired or not.
  Engine::Get().Destroy(first);
  // The pointer c1 can still be used here because a destroyed object is not torn down until a
  // frame runs. After the next press it must not be read again.
  b->onClick.AddPersistentListener(c1, "Hit");
  ASSERT_TRUE(UiTestDriver::Press("Pick"));
  // One more call from the listener without an owner and no logged error: listeners with dead
  // owners are skipped silently.
  EXPECT_EQ(unowned, 2);
  EXPECT_EQ(Engine::Get().log.CountErrors(), 0u);
}

TEST_F(UiButtonTest, PressesThatMustNotReachTheButton) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and receive the button
    // and the canvas as arguments.
    void (*setup)(Button* b, GameObject* canvas);
    const char* reason;
  };
  const Case cases[] = {
      {"hidden object", [](Button* b, GameObject*) { b->gameObject()->SetActive(false); }, "hidden"},
      {"hidden parent", [](Button* b, GameObject*) { b->gameObject()->parent()->SetActive(false); }, "hidden"},
      {"switched off", [](Button* b, GameObject*) { b->SetEnabled(false); }, "hidden"},
      {"scaled to nothing", [](Button* b, GameObject*) { b->gameObject()->SetLocalScale({0, 0, 1}); }, "hidden"},
      {"not interactable", [](Button* b, GameObject*) { b->interactable = false; }, "not interactable"},
      {"full-screen blocker on top",
       [](Button*, GameObject* root) { Engine::Get().CreateObject("Blocker", root)->AddComponent<eng::InputBlocker>(); },
       "blocked"},
      {"blocker on a higher canvas",
       [](Button*, GameObject*) {
         GameObject* top = Engine::Get().CreateObject("Top");
         // A canvas of its own with a higher sortOrder lies above the fixture's canvas, so the
         // blocker covers the button although the two share no parent.
         top->AddComponent<eng::Canvas>()->sortOrder = 5;
         Engine::Get().CreateObject("Blocker", top)->AddComponent<eng::InputBlocker>();
       },
       "blocked"},
      {"another button on top",
       [](Button*, GameObject* root) {
         GameObject* g = Engine::Get().CreateObject("Cover", root);
         // 400 x 400 around the same centre covers the whole 200 x 100 target. Being a later
         // sibling of the panel puts it on top.
         g->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
         g->AddComponent<Button>();
       },
       "blocked"},
  };
  for (const Case& c : cases) {
    // Called by hand to give each case a new engine and canvas. Without it, a blocker or hidden
    // panel from one case would decide the next one, and a second "Target" would make the name
    // ambiguous.
    SetUp();
    // The button gets a parent between itself and the canvas, so the hidden parent case can switch
    // that off and leave the canvas active.
    GameObject* panel = Engine::Get().CreateObject("Panel", canvas);
    Button* b = MakeButton("Target", {0, 0}, panel);
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    c.setup(b, canvas);
    EXPECT_FALSE(UiTestDriver::Press("Target")) << c.name;
    // The reason has to be read before the tap below, since a tap sets it as well.
    EXPECT_EQ(UiTestDriver::LastReason(), c.reason) << c.name;
    UiTestDriver::Tap(960, 540);  // may reach what covers it, never the target
    EXPECT_EQ(clicks, 0) << c.name;
  }
}

TEST_F(UiButtonTest, BlockerBeneathOrHiddenDoesNotBlock) {
  GameObject* under = Engine::Get().CreateObject("Under", canvas);
  under->AddComponent<eng::InputBlocker>();
  Button* b = MakeButton("Target");
  // Created after the button, so it would lie on top of it; being inactive is what lets the
  // presses through. The blocker named "Under" is active but earlier in sibling order.
  GameObject* over = Engine::Get().CreateObject("Over", canvas);
  over->AddComponent<eng::InputBlocker>();
  over->SetActive(false);
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(UiTestDriver::Press("Target"));
  EXPECT_TRUE(UiTestDriver::Tap(960, 540));
  // One click from the press by name and one from the tap by position, so both routes agree on
  // what is reachable.
  EXPECT_EQ(clicks, 2);
  // Shown again, the blocker swallows taps anywhere, also where no widget is.
  over->SetActive(true);
  EXPECT_FALSE(UiTestDriver::Tap(960, 540));
  EXPECT_EQ(UiTestDriver::LastReason(), "blocked");
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtonTest, TapFindsTheButtonUnderALabelAndMissesOutside) {
  Button* b = MakeButton("Ok", {300, -200});  // centre at (1260, 340), 200 x 100
  GameObject* label = Engine::Get().CreateObject("Label", b->gameObject());
  label->AddComponent<eng::RectTransform>()->Stretch();
  label->AddComponent<eng::Text>()->text = "<color=#14EE00>OK</color>";
  label->AddComponent<eng::Image>()->raycastTarget = true;  // drawn over the button, still its part
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  // The button spans x 1160 to 1360 and y 290 to 390, so this point is 5 units inside both edges.
  // The two misses that follow are 5 units outside the left and the bottom edge.
  EXPECT_TRUE(UiTestDriver::Tap(1165, 295));   // inside, near the top-left corner
  EXPECT_FALSE(UiTestDriver::Tap(1155, 340));  // just left of it
  EXPECT_FALSE(UiTestDriver::Tap(1260, 395));  // just below it
  EXPECT_EQ(clicks, 1);

  // A press that is released elsewhere is no click.
  auto& ui = Engine::Get().Get<eng::UiModule>();
  ui.PointerDown({1260, 340});
  ui.PointerUp({100, 100});
  // A frame runs before the check so that a click held back for the next frame would be seen too.
  Engine::Get().Frame(1.0f / 60.0f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, WiredButtonInATemplateCallsIntoItsOwnCopy) {
  GameObject* tmpl = Engine::Get().CreateTemplate("Card");
  Counter* tc = tmpl->AddComponent<Counter>();
  GameObject* tb = Engine::Get().CreateObject("Plus", tmpl);
  tb->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {100, 100});
  // The listener points at the template's own counter. Instantiating has to redirect it to the
  // counter of the copy, or a press on a copy would count on the template.
  tb->AddComponent<Button>()->onClick.AddPersistentListener(tc, "Hit");

  // A run-time listener on the template is the adding code's, not the copies'.
  int templateOnly = 0;
  tb->GetComponent<Button>()->onClick.AddListener([&] { ++templateOnly; });

  GameObject* a = Engine::Get().Instantiate(tmpl, canvas);
  GameObject* b = Engine::Get().Instantiate(tmpl, canvas);
  b->SetActive(false);  // only the first copy's button can be pressed
  // Pressed by object and not by name, because both copies have a child called "Plus".
  ASSERT_TRUE(UiTestDriver::Press(a->FindChild("Plus")));
  EXPECT_EQ(a->GetComponent<Counter>()->hits, 1);
  EXPECT_EQ(b->GetComponent<Counter>()->hits, 0);
  // Zero hits on the template shows that the reference was redirected, not merely copied.
  EXPECT_EQ(tc->hits, 0);
  EXPECT_EQ(templateOnly, 0);
}

TEST_F(UiButtonTest, RectsFollowAnchorsPivotAndScales) {
  GameObject* panel = Engine::Get().CreateObject("Panel", canvas);
  auto* prt = panel->AddComponent<eng::RectTransform>();
  prt->anchorMin = {0.0f, 1.0f};  // a bottom bar 200 high, 20 in from the sides
  prt->anchorMax = {1.0f, 1.0f};
  prt->pivot = {0.5f, 1.0f};
  prt->sizeDelta = {-40.0f, 200.0f};
  // The width is 1920 - 40 = 1880, which leaves 20 on both sides. The pivot sits on the bottom
  // edge at 1080, so a height of 200 puts the top at 880.
  EXPECT_EQ(prt->ScreenRect(), (eng::Rect{20, 880, 1880, 200}));

  GameObject* icon = Engine::Get().CreateObject("Icon", panel);
  auto* irt = icon->AddComponent<eng::RectTransform>();
  irt->Place({0.0f, 0.0f}, {50, 50}, {100, 40});  // centre 50, 50 in from the bar's corner
  // The anchor is the bar's top-left corner (20, 880), so the centre is (70, 930). Taking off half
  // of 100 x 40 gives (20, 910).
  EXPECT_EQ(irt->ScreenRect(), (eng::Rect{20, 910, 100, 40}));
  icon->SetLocalScale({2, 0.5f, 1});  // about the pivot
  // The centre (70, 930) stays put while the size becomes 200 x 20, so the left edge moves to 70 -
  // 100 = -30 and the top to 930 - 10 = 920.
  EXPECT_EQ(irt->ScreenRect(), (eng::Rect{-30, 920, 200, 20}));
  icon->SetLocalScale({1, 1, 1});
  panel->SetLocalScale({0.5f, 0.5f, 1});  // the bar shrinks to its pivot, the icon with it
  // The pivot (960, 1080) stays put. Half of 1880 is 940, so the left edge is 960 - 470 = 490, and
  // the top is 1080 - 100 = 980.
  EXPECT_EQ(prt->ScreenRect(), (eng::Rect{490, 980, 940, 100}));
  // The parent's scale halves the icon's offset as well as its size: 25 in from the bar's corner,
  // less half of 50 x 20.
  EXPECT_EQ(irt->ScreenRect(), (eng::Rect{490 + 25 - 25, 980 + 25 - 10, 50, 20}));
  // An element without placement fills its parent.
  GameObject* fill = Engine::Get().CreateObject("Fill", icon);
  EXPECT_EQ(eng::RectTransform::ScreenRectOf(fill), irt->ScreenRect());
}

TEST_F(UiButtonTest, DrawListOrdersCanvasesAndSiblingsAndFades) {
  GameObject* top = Engine::Get().CreateObject("Top");
  top->AddComponent<eng::Canvas>()->sortOrder = 1;
  GameObject* popup = Engine::Get().CreateObject("Popup", top);
  GameObject* toast = Engine::Get().CreateObject("Toast", canvas);
  auto* group = toast->AddComponent<eng::CanvasGroup>();
  group->SetAlpha(0.5f);
  GameObject* label = Engine::Get().CreateObject("Label", toast);
  // Alphas multiply down the tree: the label's own 1 times the toast's 0.5 gives 0.5. Without the
  // clamp it would come out at 1.5.
  label->AddComponent<eng::CanvasGroup>()->SetAlpha(3.0f);  // clamped to 1
  GameObject* later = Engine::Get().CreateObject("Later", canvas);
  GameObject* hidden = Engine::Get().CreateObject("Hidden", canvas);
  // An inactive object must be missing from the list altogether, not appear in it with alpha 0.
  hidden->SetActive(false);

  std::vector<std::string> names;
  std::vector<float> alphas;
  for (const auto& d : Engine::Get().Get<eng::UiModule>().DrawList()) {
    names.push_back(d.object->name);
    alphas.push_back(d.alpha);
  }
  // Creation order put "Top" before "Canvas"'s later children; sortOrder draws it last.
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Toast", "Label", "Later", "Top", "Popup"}));
  EXPECT_EQ(alphas, (std::vector<float>{1, 0.5f, 0.5f, 1, 1, 1}));
  (void)popup;
  (void)later;
}

TEST(RichTextTest, StripsKnownTagsAndKeepsTheRest) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A tag goes when its name is known and its form is complete. A color tag without a value stays
  // as text while its closing tag is still removed, and a tag left open is stripped all the same.
  const Case cases[] = {
      {"<color=#14EE00>$</color>12.50", "$12.50"},
      {"Shop Balance:        <color=#14EE00>$</color>3.00", "Shop Balance:        $3.00"},
      {"<b>bold</b> and <i>it</i> <size=40>big</size>", "bold and it big"},
      {"a < b > c", "a < b > c"},
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"<color=\"red\">r</color>", "r"},
      {"<color>no value</color>", "<color>no value"},
      {"open <color=#fff>never closed", "open never closed"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::StripRichText(c.in), c.out) << c.in;
}

TEST(RichTextTest, ColourRunsNestAndPop) {
  // Opening tags stack and a closing tag returns to the colour around it, so "d" is red again and
  // "e" has no colour of its own.
  auto runs = eng::ColorRuns("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_FALSE(runs[0].colored);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_FLOAT_EQ(runs[2].color.g, 1.0f);
  // The last two hex digits are the alpha: 80 is 128 of 255. With six digits, as in the red run,
  // alpha is 1.
  EXPECT_NEAR(runs[2].color.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_EQ(runs[3].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[4].text, "e");
  EXPECT_FALSE(runs[4].colored);
}

// A bar fed a bad ratio (0 / 0 somewhere) draws empty rather than with NaN edges.
TEST_F(UiButtonTest, ImageFillAmountClampsAndANonNumberReadsEmpty) {
  eng::Image* img = Widget<eng::Image>("Bar", {0, 0}, {400, 40});
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float in, out;
  };
  // NaN fails every comparison, so a clamp built on comparisons alone could let it through. The
  // infinities are ordinary out-of-range values and end at the nearer limit.
  for (Case c : {Case{0.3f, 0.3f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{std::nanf(""), 0.0f}, Case{inf, 1.0f},
                 Case{-inf, 0.0f}}) {
    // Starts each case from 0.5, so a setter that ignored a bad value would be caught reading 0.5
    // and not pass on the previous case's result.
    img->SetFillAmount(0.5f);
    img->SetFillAmount(c.in);
    EXPECT_EQ(img->fillAmount(), c.out) << c.in;
  }
}

}  // namespace
