// Per-frame hooks run in creation order over the components switched on at the moment they are
// reached, whatever a hook earlier in the same frame switched on or off.
#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

// Writes its label each frame and runs `once` in its first per-frame hook after it is set.
class Actor : public eng::Behaviour<Actor> {
 public:
  void Update() override {
    Note(label);
    // The exchange empties `once` before the call, so the function runs in a single frame and may
    // set a new `once` that isn't wiped afterwards. The label is already in the journal by then,
    // so an actor that switches itself off here still shows as having run.
    if (auto f = std::exchange(once, nullptr)) f();
  }
  std::string label;
  std::function<void()> once;
};

// The hook comes from the base class: the derived class declares none of its own.
class Ticker : public eng::Behaviour<Ticker> {
 public:
  void Update() override { Note("tick"); }
};
class QuietTicker : public eng::Behaviour<QuietTicker, Ticker> {};

struct Scene {
  std::vector<Actor*> actors;  // a, b, c, d, each on its own object, created in that order
  // Turns a letter into an index, 'a' to 0 and 'd' to 3, with no range check: only the four names
  // made by MakeScene are valid.
  Actor* operator[](char name) const { return actors[size_t(name - 'a')]; }
};

Scene MakeScene() {
  FreshEngine();
  Scene s;
  for (char name : std::string("abcd")) {
    Actor* a = E().CreateObject(std::string(1, name))->AddComponent<Actor>();
    a->label = std::string(1, name);
    s.actors.push_back(a);
  }
  RunFrames(1);  // first frames behind
  // Drops the four labels the warm-up frame wrote; left in, they would head the first journal a
  // test compares.
  TakeJournal();
  return s;
}

}  // namespace

TEST(UpdateList, WhatAHookSwitchesRunsInItsCreationOrderPlace) {
  struct Case {
    const char* what;
    std::function<void(const Scene&)> before;  // outside a frame
    std::function<void(const Scene&)> inB;     // in b's per-frame hook
    Lines thisFrame, nextFrame;
  };
  // Each helper returns a function that holds its letter by value and takes the scene later,
  // because the table is built before any scene exists and every case gets its own.
  auto off = [](char n) { return [n](const Scene& s) { s[n]->SetEnabled(false); }; };
  auto on = [](char n) { return [n](const Scene& s) { s[n]->SetEnabled(true); }; };
  auto hide = [](char n) { return [n](const Scene& s) { s[n]->gameObject()->SetActive(false); }; };
  auto show = [](char n) { return [n](const Scene& s) { s[n]->gameObject()->SetActive(true); }; };
  auto nothing = [](const Scene&) {};
  // In the second row `a` is off when the frame starts. By the time b's hook switches it on, its
  // place has passed, so the frame gives b, c, d and the next one a, b, c, d. In the last row `a`
  // has already run when b switches it off and on: it must neither run twice in that frame nor
  // move behind d in the next.
  const std::vector<Case> cases = {
      {"a later one switched on runs this frame", off('c'), on('c'), {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"an earlier one switched on waits for the next frame", off('a'), on('a'), {"b", "c", "d"}, {"a", "b", "c", "d"}},
      {"a later one switched off does not run", nothing, off('c'), {"a", "b", "d"}, {"a", "b", "d"}},
      {"an earlier one switched off has run", nothing, off('a'), {"a", "b", "c", "d"}, {"b", "c", "d"}},
      {"a later one destroyed does not run", nothing, [](const Scene& s) { E().Destroy(s['c']->gameObject()); },
       {"a", "b", "d"}, {"a", "b", "d"}},
      {"a later one hidden and shown keeps its place", nothing,
       [&](const Scene& s) { hide('c')(s), show('c')(s); }, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"a later object shown runs this frame", hide('d'), show('d'), {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"an earlier one switched off and on again runs next frame in its place", nothing,
       [&](const Scene& s) { off('a')(s), on('a')(s); }, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    Scene s = MakeScene();
    c.before(s);
    // Set after `before`, so the change happens inside the first frame, when b is reached. The
    // second frame runs with `once` empty and shows the lasting state. The captured references
    // hold because both frames run within this loop pass.
    s['b']->once = [&] { c.inB(s); };
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), c.thisFrame) << c.what;
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), c.nextFrame) << c.what;
  }
}

TEST(UpdateList, ASwitchedOnComponentKeepsItsPlaceBeforeLaterOnes) {
  Scene s = MakeScene();
  s['a']->SetEnabled(false);
  s['b']->gameObject()->SetActive(false);
  Actor* e = E().CreateObject("e")->AddComponent<Actor>();
  e->label = "e";
  RunFrames(1);
  TakeJournal();
  // Switched back in reverse order, and after e was created, so a list that merely appended on
  // switching on would give c, d, e, b, a.
  s['b']->gameObject()->SetActive(true);
  s['a']->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a", "b", "c", "d", "e"}));
}

TEST(UpdateList, AHookDeclaredOnlyByABaseClassStillRuns) {
  FreshEngine();
  // QuietTicker has no Update of its own, so the line can come only from the one it inherits from
  // Ticker.
  E().CreateObject("t")->AddComponent<QuietTicker>();
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"tick"}));
}

TEST(ActiveInHierarchy, FollowsEveryChangeOfAFlagOrAParent) {
  FreshEngine();
  eng::GameObject* hidden = E().CreateObject("hidden");
  hidden->SetActive(false);
  eng::GameObject* shown = E().CreateObject("shown");
  eng::GameObject* obj = E().CreateObject("obj", shown->self());
  eng::GameObject* child = E().CreateObject("child", obj->self());
  EXPECT_TRUE(child->activeInHierarchy());
  // Only obj is moved, yet child must change too: its answer depends on the whole chain of
  // parents, here hidden above obj.
  obj->SetParent(hidden->self());
  EXPECT_FALSE(obj->activeInHierarchy());
  EXPECT_FALSE(child->activeInHierarchy());
  hidden->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  hidden->SetActive(false);
  // An empty reference makes obj a root, so the flag of hidden, just switched off again, no longer
  // counts for it or for child.
  obj->SetParent({});
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(E().CreateObject("late", hidden->self())->activeInHierarchy());

  // Copies take the template's flags under their new parent; templates answer too.
  eng::GameObject* tmpl = E().CreateTemplate("T");
  eng::GameObject* inner = E().CreateObject("inner", tmpl->self());
  eng::GameObject* innermost = E().CreateObject("innermost", inner->self());
  inner->SetActive(false);
  EXPECT_FALSE(innermost->activeInHierarchy());
  eng::GameObject* copy = E().Instantiate(tmpl, shown);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FALSE(copy->GetChild(0)->activeInHierarchy());
  EXPECT_FALSE(copy->GetChild(0)->GetChild(0)->activeInHierarchy());
  // The template's own flag is on, as the copy under shown proved; here the new parent alone makes
  // the copy inactive.
  EXPECT_FALSE(E().Instantiate(tmpl, hidden)->activeInHierarchy());
  inner->SetActive(true);
  EXPECT_TRUE(innermost->activeInHierarchy());
  EXPECT_FALSE(copy->GetChild(0)->activeInHierarchy()) << "the copy keeps its own flags";
}
