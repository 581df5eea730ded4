// Toasts, sounds and the pop effects, as they appear on the HUD and in the audio log.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "shop_state/AutoDestroy.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/NotificationHandler.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/ScaleUp.h"
#include "ShopTestSupport.h"

namespace {
// Reads the global afresh on each call and dereferences it unchecked, so call it only once
// h.Start() has succeeded.
NotificationHandler& Toasts() { return *GlobalVariables::GlobalVariablesG->notificationHandler; }
SFXHandler& Sfx() { return *GlobalVariables::GlobalVariablesG->sfxHandler; }

// The labels of the toasts on screen, oldest first.
std::vector<std::string> ShownToasts() {
  std::vector<std::string> out;
  // The second argument lets the search find inactive objects too, so the area is found even while
  // it is hidden.
  eng::GameObject* area = eng::E().Find("Notifications", true);
  // Each child is taken to be a toast whose first child is the strip and whose first grandchild is
  // the label. A toast of another shape has to be counted through the area instead.
  for (const eng::ObjRef& r : area->children())
    if (r->activeInHierarchy() && !r->IsDestroyed()) out.push_back(r->GetChild(0)->GetChild(0)->GetComponent<eng::Text>()->text);
  return out;
}
}  // namespace

TEST(Toasts, SeveralInOneFrameAllShowInCallOrderEachWithTheChime) {
  Harness h(ReturningPlayer());  // no name panel: the HUD's full column
  ASSERT_TRUE(h.Start());
  h.State();  // forget what the load did
  Toasts().ShowNotification("CLOSE SHOP TO MOVE SHELF!");
  Toasts().ShowNotification("");
  Toasts().ShowNotification("REWARD RECEIVED! 250$");
  h.Frames(1);
  EXPECT_EQ(ShownToasts(), (std::vector<std::string>{"CLOSE SHOP TO MOVE SHELF!", "", "REWARD RECEIVED! 250$"}));
  auto state = h.State();
  EXPECT_EQ(state["toasts"], nlohmann::json::array({"CLOSE SHOP TO MOVE SHELF!", "", "REWARD RECEIVED! 250$"}));
  // Clip 5 is the toast chime. Three plays within one frame stay three entries and are not merged
  // into one.
  EXPECT_EQ(state["sounds"], nlohmann::json::array({5, 5, 5}));
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

TEST(Toasts, ABurstShowsTheNewestAndEveryToastRemovesItself) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  for (int i = 0; i < 8; ++i) Toasts().ShowNotification("toast " + std::to_string(i));
  h.Frames(1);
  // Eight requests against a column of five: 8 - 5 = 3, so "toast 3" is the oldest one left.
  EXPECT_EQ(ShownToasts(), (std::vector<std::string>{"toast 3", "toast 4", "toast 5", "toast 6", "toast 7"}));
  // A burst keeps its order down the column, none on top of another (down is +y).
  eng::GameObject* area = eng::E().Find("Notifications", true);
  std::vector<float> ys;
  for (const eng::ObjRef& r : area->children())
    if (r->activeInHierarchy()) ys.push_back(r->localPosition.y);
  // Without this stop, a column with one toast or none would pass the spacing loop below without
  // comparing anything.
  ASSERT_EQ(ys.size(), 5u);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GT(ys[i], ys[i - 1] + 30.0f);
  // The burst is about 3.5 s old at the next check and gone, while "late" is only 1.5 s old and
  // still shown. The last wait brings "late" to 3.5 s as well.
  h.Wait(2.0f);
  Toasts().ShowNotification("late");
  h.Wait(1.5f);
  EXPECT_EQ(ShownToasts(), (std::vector<std::string>{"late"}));
  h.Wait(2.0f);
  // Checks the children themselves, not their visibility: expired toasts must leave the area, not
  // just be hidden in it.
  EXPECT_TRUE(area->children().empty());
}

TEST(Toasts, ToastStaysInItsSlotAndFades) {
  Harness h;
  ASSERT_TRUE(h.Start());
  Toasts().ShowNotification("hello");
  h.Frames(1);
  eng::GameObject* toast = eng::E().Find("Notifications", true)->GetChild(0);
  const float y0 = toast->localPosition.y;
  eng::GameObject* labelObj = toast->GetChild(0)->GetChild(0);
  eng::Image* strip = toast->GetChild(0)->GetComponent<eng::Image>();
  // Taken before any fading, so that the last check can compare the strip with its original look.
  const float stripAlpha = strip->color.a;
  ASSERT_LT(stripAlpha, 1.0f) << "the strip is translucent";
  // The alpha the window draws the label with.
  auto drawnAlpha = [&] {
    // Multiplies the alpha the UI passes down by the label's own colour alpha, so a fade made
    // through either one is measured.
    for (const auto& item : eng::E().Get<eng::UiModule>().DrawList())
      if (item.object == labelObj) return item.alpha * labelObj->GetComponent<eng::Text>()->color.a;
    // A negative value means the label is not drawn at all. It would pass the "below 0.5" check,
    // which is why the test also asks for at least 0.
    return -1.0f;
  };
  EXPECT_EQ(drawnAlpha(), 1.0f);
  // Late enough for the fade to show, yet before the toast is removed: the raw pointers taken
  // above are still used after this wait.
  h.Wait(2.8f);
  EXPECT_EQ(toast->localPosition.y, y0) << "a toast never moves over another";
  EXPECT_GE(drawnAlpha(), 0.0f);
  EXPECT_LT(drawnAlpha(), 0.5f);
  EXPECT_EQ(strip->color.a, stripAlpha) << "the fade keeps the strip's own look";
}

TEST(Toasts, TemplateWithoutLabelPathStillShowsAndChimes) {
  Harness h;
  ASSERT_TRUE(h.Start());
  eng::GameObject* bare = eng::E().CreateTemplate("BareToast");
  bare->AddComponent<eng::RectTransform>();
  Toasts().notifyPrefab = bare;
  h.State();
  Toasts().ShowNotification("no label here");
  h.Frames(1);
  // Counts children because ShownToasts() reads a label two levels down, which this template does
  // not have.
  EXPECT_EQ(eng::E().Find("Notifications", true)->childCount(), 1u);
  EXPECT_TRUE(ErrorsContain(h, "no label"));
  EXPECT_EQ(h.State()["sounds"], nlohmann::json::array({5}));
}

TEST(Sounds, BadIndexOrEmptyClipPlaysNothing) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_EQ(Sfx().clips.size(), 24u);
  // Dereferences every clip, so it has to run before slot 7 is set to null below.
  for (const auto& c : Sfx().clips) EXPECT_GT(c->duration, 0.0f);
  h.State();
  Sfx().clips[7] = nullptr;
  Sfx().clips[8] = eng::AudioClip::Make("silent", 0.0f);
  // With 24 clips the valid indices are 0 to 23, so 24 is the first one past the end. Three bad
  // indices, one null clip and one of zero length give five errors, one per call.
  for (int i : {-1, 24, 1000, 7, 8}) Sfx().playSFX(i);
  EXPECT_EQ(h.State()["sounds"], nlohmann::json::array());
  EXPECT_EQ(h.Errors().size(), 5u);
  Sfx().playSFX(14);
  Sfx().playSFX(14);  // overlapping plays overlap
  EXPECT_EQ(h.State()["sounds"], nlohmann::json::array({14, 14}));
}

TEST(Sounds, RandomPlaceIsClipTwoOrThree) {
  Harness h;
  ASSERT_TRUE(h.Start());
  h.State();
  for (int i = 0; i < 200; ++i) Sfx().PlayRandomPlace();
  int two = 0, three = 0;
  // Read once and kept, since State() reports only the sounds played since it was last called.
  const nlohmann::json state = h.State();
  for (int c : state["sounds"]) {
    ASSERT_TRUE(c == 2 || c == 3) << c;
    (c == 2 ? two : three)++;
  }
  // An even choice gives about 100 of each with a standard deviation near 7, so a bound of 50
  // practically never fails by chance.
  EXPECT_GT(two, 50);
  EXPECT_GT(three, 50);
}

TEST(Sounds, HandlerFindsItsSourceOnCreation) {
  Harness h;
  ASSERT_TRUE(h.Start());
  eng::GameObject* tmpl = eng::E().FindTemplate("Toast");
  ASSERT_TRUE(tmpl);
  // A component whose first frame runs before the handler's would otherwise find no source.
  eng::GameObject* g = eng::E().CreateObject("LateSfx");
  // The source goes on before the handler, which looks for it while being added. No frame runs
  // before the checks below.
  g->AddComponent<eng::AudioSource>();
  SFXHandler* s = g->AddComponent<SFXHandler>();
  s->clips = Sfx().clips;
  EXPECT_TRUE(s->myAudio);
  s->playSFX(5);
  EXPECT_TRUE(h.Errors().empty());
}

namespace {
// Raw pointers that do not notice destruction. A test that lets the popup die watches it through
// an eng::ObjRef.
struct Pop {
  eng::GameObject* obj;
  ScaleUp* pop;
};
Pop MakePop(bool scaleBack, float wait, bool destroy) {
  eng::GameObject* hud = eng::E().Find("HUD", true);
  eng::GameObject* g = eng::E().CreateObject("Popup", hud);
  g->AddComponent<eng::RectTransform>();
  // Hidden before ScaleUp is added, so the pop starts only when the test activates the object,
  // with all the fields below already set.
  g->SetActive(false);
  // z starts at 1 because targetScale has only x and y; the tests expect exactly (1, 1, 1) at the
  // end.
  g->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
  ScaleUp* s = g->AddComponent<ScaleUp>();
  s->targetScale = {1.0f, 1.0f};
  s->duration = 0.5f;
  s->durationDown = 0.5f;
  s->ScaleBack = scaleBack;
  s->invokeWait = wait;
  s->destroy = destroy;
  return {g, s};
}
}  // namespace

TEST(ScaleUp, PopsAndStaysWithoutScaleBack) {
  Harness h;
  ASSERT_TRUE(h.Start());
  Pop p = MakePop(false, 0.0f, false);
  p.obj->SetActive(true);
  EXPECT_TRUE(p.pop->transRect);
  // Half of the 0.5 s growth gives scale 0.5. The tolerance of 0.04 allows for 0.02 s of frame
  // timing.
  h.Wait(0.25f);
  EXPECT_NEAR(p.obj->localScale.x, 0.5f, 0.04f) << "linear";
  h.Wait(5.0f);
  EXPECT_EQ(p.obj->localScale, glm::vec3(1.0f));
  EXPECT_TRUE(p.obj->activeSelf());
}

TEST(ScaleUp, PopWaitShrinkThenHideActivateAndDestroy) {
  Harness h;
  ASSERT_TRUE(h.Start());
  // Growth ends at 0.5 s, the wait at 2.5 s and the shrink at 3.0 s. The checks fall at 2.4 s
  // (full size), 2.75 s (about half) and 3.05 s (gone).
  Pop p = MakePop(true, 2.0f, true);
  eng::GameObject* next = eng::E().CreateObject("Next");
  next->SetActive(false);
  p.pop->ActivateSomething = true;
  p.pop->toActivate = next;
  eng::ObjRef obj = p.obj;
  p.obj->SetActive(true);
  h.Wait(0.5f + 1.9f);
  EXPECT_EQ(obj->localScale, glm::vec3(1.0f)) << "still waiting";
  h.Wait(0.1f + 0.25f);
  EXPECT_LT(obj->localScale.x, 0.6f) << "shrinking";
  h.Wait(0.3f);
  EXPECT_FALSE(obj) << "destroyed once shrunk";
  EXPECT_TRUE(next->activeSelf());
}

TEST(ScaleUp, ShowingAgainRestartsThePopAndCancelsThePendingShrink) {
  Harness h;
  ASSERT_TRUE(h.Start());
  Pop p = MakePop(true, 1.0f, false);
  p.obj->SetActive(true);
  h.Wait(0.6f);  // popped, shrink pending in 1 s
  p.obj->SetActive(false);
  p.obj->SetActive(true);
  EXPECT_FALSE(p.pop->IsInvoking("ScaleDown"));
  // The first shrink was due 1.5 s after the first showing, which is 0.9 s after the second. Had
  // it survived, the scale would already be dropping here, while the new shrink is not due until
  // 1.5 s.
  h.Wait(1.0f);
  EXPECT_EQ(p.obj->localScale, glm::vec3(1.0f)) << "the old shrink did not run";
  h.Wait(0.5f);
  p.obj->SetActive(false);  // hidden mid-shrink
  p.obj->SetActive(true);
  // Past the new 0.5 s growth and well before its own shrink, so only a leftover tween could keep
  // the scale below 1.
  h.Wait(0.6f);
  EXPECT_EQ(p.obj->localScale, glm::vec3(1.0f)) << "the old shrink tween was killed";
  EXPECT_TRUE(p.obj->activeSelf());
}

TEST(AutoDestroy, LivesThreeSecondsAfterItsFirstFrame) {
  Harness h;
  ASSERT_TRUE(h.Start());
  eng::GameObject* g = eng::E().CreateObject("Dust");
  g->AddComponent<AutoDestroy>();
  eng::ObjRef ref = g;
  h.Frames(1);  // its first frame
  // The two waits bracket the three seconds: still alive at 2.95 s, gone at 3.05 s.
  h.Wait(2.95f);
  EXPECT_TRUE(ref);
  h.Wait(0.1f);
  EXPECT_FALSE(ref);
}

// Toasts sent at different times: the newest on top of one column under the shop name and its
// clock, above the crosshair, over none of the HUD's buttons and none over another.
TEST(Toasts, OneColumnUnderTheShopNameNewestFirst) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  h.Wait(5.5f);  // past the loading overlay
  for (const char* text : {"first", "second", "third"}) {
    Toasts().ShowNotification(text);
    h.Wait(0.2f);
  }
  // Holds the rects of the label texts, not of the strip images behind them.
  std::vector<std::pair<std::string, eng::Rect>> strips;
  std::vector<eng::Rect> buttons;
  for (const auto& item : eng::E().Get<eng::UiModule>().DrawList()) {
    if (item.object->name == "Label" && item.object->GetComponent<eng::Text>())
      strips.push_back({item.object->GetComponent<eng::Text>()->text, item.rect});
    if (const auto* s = item.object->GetComponent<eng::Selectable>(); s && s->IsInteractable()) buttons.push_back(item.rect);
  }
  ASSERT_EQ(strips.size(), 3u);
  EXPECT_EQ(strips[0].first, "first");  // drawn in creation order, placed newest first
  const eng::Rect clock = eng::RectTransform::ScreenRectOf(eng::E().Find("ClockText", true));
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    // Strict comparisons: rects that merely share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  // y grows downwards, so the newest toast has the smallest value.
  const float third = strips[2].second.y, second = strips[1].second.y, first = strips[0].second.y;
  EXPECT_LT(third, second);
  EXPECT_LT(second, first);
  for (const auto& [text, r] : strips) {
    EXPECT_GE(r.y, clock.y + clock.h) << text << " under the shop name and its clock";
    EXPECT_LT(r.y + r.h, eng::kReferenceHeight * 0.5f - 40.0f) << text << " above the crosshair";
    for (const eng::Rect& b : buttons) {
      EXPECT_FALSE(overlap(r, b)) << text << " over a button";
    }
    // Tells toasts apart by their text, so the three texts must differ.
    for (const auto& [other, o] : strips)
      if (other != text) {
        EXPECT_FALSE(overlap(r, o)) << text << " over " << other;
      }
  }
}

// Over the computer the column rises into the screen's title band: two toasts at most, over none
// of its buttons, none over another.
TEST(Toasts, OverAFullScreenScreenTheyKeepToItsTitleBand) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(TapComputer(h)) << h.error;
  h.Wait(0.3f);
  for (const char* text : {"one", "two", "three"}) Toasts().ShowNotification(text);
  h.Frames(1);
  std::vector<eng::Rect> strips, buttons;
  for (const auto& item : eng::E().Get<eng::UiModule>().DrawList()) {
    if (item.object->name == "Label" && item.object->GetComponent<eng::Text>()) strips.push_back(item.rect);
    if (const auto* s = item.object->GetComponent<eng::Selectable>(); s && s->IsInteractable()) buttons.push_back(item.rect);
  }
  ASSERT_EQ(strips.size(), 2u);
  // Shows that the computer's screen is really up; with few or no buttons the overlap loop would
  // prove nothing.
  ASSERT_GT(buttons.size(), 10u);
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  EXPECT_FALSE(overlap(strips[0], strips[1]));
  for (const eng::Rect& r : strips) {
    EXPECT_GE(r.y, 0.0f);
    for (const eng::Rect& b : buttons) {
      EXPECT_FALSE(overlap(r, b)) << "a toast at y " << r.y << " over a button at " << b.x << ", " << b.y;
    }
  }
  ASSERT_TRUE(h.Key("Escape"));
  // The third toast was only left undrawn over the computer, not dropped, and all three are still
  // within their lifetime.
  EXPECT_EQ(ShownToasts().size(), 3u) << "back on the HUD the column shows them all";
}
