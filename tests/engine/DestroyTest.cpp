// Destroy during a frame: hooks, routines and delayed calls stop at once; fields and handles
// stay valid until the end-of-frame teardown, which runs on-disable, on-destroy, then frees.
#include <gtest/gtest.h>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

class Victim : public eng::Behaviour<Victim> {
 public:
  void Start() override {
    StartRoutine(Tick());
    InvokeRepeating("Ping", 0.0f, 0.0f);
  }
  void Update() override { Note("victim:Update"); }
  void Ping() { Note("victim:Ping"); }
  void OnDisable() override { Note("victim:OnDisable"); }
  void OnDestroy() override { Note("victim:OnDestroy hp=" + std::to_string(hp)); }
  const eng::MethodTable* Methods() const override {
    static const eng::MethodTable t{ENG_METHOD(Victim, Ping)};
    return &t;
  }
  eng::Routine Tick() {
    for (;;) {
      co_await eng::NextFrame{};
      Note("victim:Tick");
    }
  }
  int hp = 3;
};

// Destroys its target in its own per-frame hook, which runs before the target's.
class Killer : public eng::Behaviour<Killer> {
 public:
  void Update() override {
    if (!armed) return;
    armed = false;
    Victim* v = target.get();
    E().Destroy(v->gameObject());
    v->hp = 0;  // still writable and readable after the call
    Note("killer: target alive=" + std::to_string(bool(target)) + " hp=" + std::to_string(target->hp));
  }
  eng::Ref<Victim> target;
  bool armed = false;
};

}  // namespace

TEST(Destroy, DuringAFrameStopsEverythingAtOnceButKeepsFieldsUntilTeardown) {
  FreshEngine();
  auto* killer = E().CreateObject("Killer")->AddComponent<Killer>();
  eng::GameObject* victimObj = E().CreateObject("Victim");
  killer->target = eng::Ref<Victim>(victimObj->AddComponent<Victim>());
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), (Lines{"victim:Update", "victim:Update", "victim:Tick", "victim:Ping"}));

  killer->armed = true;
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"killer: target alive=1 hp=0",  // no Update, Tick or Ping after it
                                  "victim:OnDisable", "victim:OnDestroy hp=0"}));
  EXPECT_FALSE(killer->target);
  EXPECT_EQ(E().RoutineCount(), 0u);
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST(Destroy, MarkedObjectsAreSkippedByFindButNotByHandles) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Crate");
  g->tag = "Box";
  eng::ObjRef ref(g);
  E().Destroy(g);
  EXPECT_EQ(E().Find("Crate"), nullptr);
  EXPECT_EQ(E().FindWithTag("Box"), nullptr);
  EXPECT_EQ(ref.get(), g);
}

TEST(Destroy, TeardownRunsDisableForTheWholeSubtreeBeforeDestroy) {
  FreshEngine();
  eng::GameObject* root = E().CreateObject("Root");
  root->AddComponent<Recorder>("root");
  E().CreateObject("Child", root)->AddComponent<Recorder>("child");
  RunFrames(1);
  TakeJournal();
  E().Destroy(root);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"root:OnDisable", "child:OnDisable", "root:OnDestroy", "child:OnDestroy"}));
}

TEST(Destroy, ObjectThatNeverWokeGetsNoDestroyHook) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Hidden");
  g->SetActive(false);
  eng::Ref<Recorder> r(g->AddComponent<Recorder>("hidden"));
  E().Destroy(g);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), Lines{});
  EXPECT_FALSE(r);
}

TEST(Destroy, DestroyingAParentAndItsChildInOneFrameRunsEachHookOnce) {
  FreshEngine();
  eng::GameObject* root = E().CreateObject("Root");
  root->AddComponent<Recorder>("root");
  eng::GameObject* child = E().CreateObject("Child", root);
  auto* c = child->AddComponent<Recorder>("child");
  TakeJournal();
  E().Destroy(c);  // the component alone, then its object with the parent
  E().Destroy(child);
  E().Destroy(root);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"child:OnDisable", "child:OnDestroy", "root:OnDisable", "root:OnDestroy"}));
}

TEST(Destroy, TemplatesRefuseDestroy) {
  FreshEngine();
  eng::GameObject* t = E().CreateTemplate("Shelf");
  E().Destroy(t);
  RunFrames(1);
  EXPECT_EQ(E().FindTemplate("Shelf"), t);
  EXPECT_TRUE(E().log.Contains("templates live for the whole run", eng::LogLevel::Error));
}

// A child taken out of a destroyed tree before the teardown (an item lifted off a shelf being
// destroyed) was marked with the tree, so it must go with it, not linger marked forever.
TEST(Destroy, ChildDetachedAfterTheCallIsStillTornDown) {
  FreshEngine();
  eng::GameObject* root = E().CreateObject("Shelf");
  eng::GameObject* child = E().CreateObject("Item", root);
  eng::Ref<Recorder> r(child->AddComponent<Recorder>("item"));
  eng::ObjRef ref(child);
  TakeJournal();
  E().Destroy(root);
  child->SetParent(nullptr);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"item:OnDisable", "item:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(r);
  EXPECT_EQ(E().world().ObjectCount(), 0u);
}

// A destroyed component waiting for its teardown gets no creation or enable hook, whether its
// hidden object is shown or the component itself is switched on.
TEST(Destroy, DestroyedComponentGetsNoHookWhenShownOrSwitchedOn) {
  for (bool viaSwitch : {false, true}) {
    SCOPED_TRACE(viaSwitch);
    FreshEngine();
    eng::GameObject* g = E().CreateObject("Hidden");
    if (!viaSwitch) g->SetActive(false);
    auto* c = g->AddComponent<Recorder>("c");
    if (viaSwitch) {
      c->SetEnabled(false);
      g->SetActive(false);
      g->SetActive(true);
    }
    TakeJournal();
    E().Destroy(c);
    if (viaSwitch) c->SetEnabled(true);
    else g->SetActive(true);
    RunFrames(1);
    // Switched off, it woke when added, so only its destroy hook runs; hidden, it never woke.
    EXPECT_EQ(TakeJournal(), viaSwitch ? Lines{"c:OnDestroy"} : Lines{});
  }
}

// Objects made under a destroyed parent, before its teardown or by its own destroy hook, belong
// to the dying tree: no hooks, and they go with it instead of outliving it as roots.
TEST(Destroy, ObjectsMadeUnderADestroyedParentGoWithIt) {
  struct Spawner : eng::Behaviour<Spawner> {
    void OnDestroy() override {
      E().CreateObject("Late", gameObject())->AddComponent<Recorder>("late");
    }
  };
  FreshEngine();
  eng::GameObject* tmpl = E().CreateTemplate("Item");
  tmpl->AddComponent<Recorder>("copy");
  eng::GameObject* root = E().CreateObject("Shelf");
  root->AddComponent<Spawner>();
  E().Destroy(root);
  eng::ObjRef made(E().CreateObject("Made", root));
  made->AddComponent<Recorder>("made");
  eng::ObjRef copy(E().Instantiate(tmpl, root));
  EXPECT_EQ(TakeJournal(), Lines{});
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), Lines{});
  EXPECT_FALSE(made);
  EXPECT_FALSE(copy);
  EXPECT_EQ(E().world().ObjectCount(), 1u);  // the template alone
}
