// Scenes registered by name, loaded at the end of the frame with a complete teardown.
#include <gtest/gtest.h>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

int s_buildsA = 0, s_buildsB = 0;

class Busy : public eng::Behaviour<Busy> {
 public:
  void Start() override {
    StartRoutine(Forever());
    InvokeRepeating("Tick", 0.0f, 0.1f);
    eng::Tweens::LocalMove(gameObject(), glm::vec3(100.0f), 10.0f).OnComplete([] { Note("tween done"); });
  }
  void Tick() {}
  const eng::MethodTable* Methods() const override {
    static const eng::MethodTable t{ENG_METHOD(Busy, Tick)};
    return &t;
  }
  eng::Routine Forever() {
    for (;;) co_await eng::NextFrame{};
  }
};

// Asks for several loads in one frame.
class Asker : public eng::Behaviour<Asker> {
 public:
  void Update() override {
    if (!ask) return;
    ask = false;
    E().LoadScene("LoadA");
    E().LoadScene("LoadB");
    E().LoadSceneNow("LoadB");  // inside a frame this waits for the end of the frame too
    Note("asked");
  }
  bool ask = false;
};

void Register() {
  eng::Engine::RegisterScene("LoadA", [] {
    ++s_buildsA;
    E().CreateObject("A")->AddComponent<Busy>();
    E().CreateObject("Asker")->AddComponent<Asker>();
  });
  eng::Engine::RegisterScene("LoadB", [] {
    ++s_buildsB;
    E().CreateObject("B")->AddComponent<Recorder>("b");
  });
}

}  // namespace

TEST(SceneLoad, SeveralRequestsInOneFrameCollapseIntoOneAtTheEndOfTheFrame) {
  FreshEngine();
  Register();
  s_buildsA = s_buildsB = 0;
  E().LoadSceneNow("LoadA");
  EXPECT_EQ(E().ActiveSceneName(), "LoadA");
  RunFrames(2);
  E().Find("Asker")->GetComponent<Asker>()->ask = true;
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"asked", "b:Awake", "b:OnEnable"}));
  EXPECT_EQ(s_buildsA, 1);
  EXPECT_EQ(s_buildsB, 1);
  EXPECT_EQ(E().ActiveSceneName(), "LoadB");
  RunFrames(1);
  EXPECT_EQ(s_buildsB, 1);
}

TEST(SceneLoad, TearsTheOldSceneDownCompletelyAndKeepsTemplates) {
  FreshEngine();
  Register();
  eng::GameObject* tmpl = E().CreateTemplate("Kept");
  E().LoadSceneNow("LoadA");
  int oldScene = E().ActiveSceneId();
  eng::ObjRef a(E().Find("A"));
  RunFrames(2);
  ASSERT_EQ(E().RoutineCount(), 1u);
  ASSERT_TRUE(E().Find("A")->GetComponent<Busy>()->IsInvoking("Tick"));
  ASSERT_EQ(E().tweens.size(), 1u);

  E().LoadScene("LoadB");
  RunFrames(1);
  EXPECT_FALSE(a);
  EXPECT_NE(E().ActiveSceneId(), oldScene);
  EXPECT_EQ(E().RoutineCount(), 0u);
  EXPECT_EQ(E().tweens.size(), 0u);
  EXPECT_EQ(E().SceneObjects().size(), 1u);
  EXPECT_EQ(E().FindTemplate("Kept"), tmpl);
  RunFrames(700);
  EXPECT_EQ(TakeJournal().size(), 703u);  // b's hooks only: no old tween ever called back
}

TEST(SceneLoad, BuilderSeesItsWholeSceneBeforeAnyCreationHook) {
  FreshEngine();
  struct Finder : eng::Behaviour<Finder> {
    void Awake() override { found = E().Find("Later") != nullptr; }
    bool found = false;
  };
  eng::Engine::RegisterScene("LoadOrder", [] {
    E().CreateObject("First")->AddComponent<Finder>();
    E().CreateObject("Later");
  });
  E().LoadSceneNow("LoadOrder");
  EXPECT_TRUE(E().Find("First")->GetComponent<Finder>()->found);
}

TEST(SceneLoad, UnknownSceneIsRefusedAndTheSceneStays) {
  FreshEngine();
  Register();
  E().LoadSceneNow("LoadB");
  E().LoadScene("NoSuchScene");
  RunFrames(1);
  EXPECT_EQ(E().ActiveSceneName(), "LoadB");
  EXPECT_NE(E().Find("B"), nullptr);
  EXPECT_TRUE(E().log.Contains("no scene named NoSuchScene", eng::LogLevel::Error));
}

TEST(SceneLoad, ALoadNowAnswersARequestMadeBeforeIt) {
  FreshEngine();
  Register();
  s_buildsA = s_buildsB = 0;
  E().LoadScene("LoadA");
  E().LoadSceneNow("LoadB");
  RunFrames(2);
  EXPECT_EQ(E().ActiveSceneName(), "LoadB");
  EXPECT_EQ(s_buildsA, 0);
  EXPECT_EQ(s_buildsB, 1);
}

TEST(SceneLoad, LoadNowFromARoutineWaitsForTheEndOfTheFrame) {
  FreshEngine();
  Register();
  struct Loader : eng::Behaviour<Loader> {
    eng::Routine Go() {
      E().LoadSceneNow("LoadB");
      seen = E().Find("Loader") != nullptr;  // still here: the load waits
      co_await eng::NextFrame{};
    }
    bool seen = false;
  };
  E().LoadSceneNow("LoadA");
  auto* l = E().CreateObject("Loader")->AddComponent<Loader>();
  l->StartRoutine(l->Go());  // outside any frame
  EXPECT_TRUE(l->seen);
  EXPECT_EQ(E().ActiveSceneName(), "LoadA");
  RunFrames(1);
  EXPECT_EQ(E().ActiveSceneName(), "LoadB");
}

// A start-up scene whose creation hook asks for the next scene (outside any frame): the load
// must not tear the scene down under the running hook; it follows once the hooks are done.
TEST(SceneLoad, LoadNowFromACreationHookWaitsForTheHooksToReturn) {
  FreshEngine();
  Register();
  struct Boot : eng::Behaviour<Boot> {
    void Awake() override {
      E().LoadSceneNow("LoadB");
      woke = true;  // this object must still be alive here
      Note("boot:Awake done");
    }
    bool woke = false;
  };
  eng::Engine::RegisterScene("LoadBoot", [] { E().CreateObject("Boot")->AddComponent<Boot>(); });
  s_buildsB = 0;
  E().LoadSceneNow("LoadBoot");
  EXPECT_EQ(TakeJournal(), (Lines{"boot:Awake done", "b:Awake", "b:OnEnable"}));
  EXPECT_EQ(E().ActiveSceneName(), "LoadB");
  EXPECT_EQ(s_buildsB, 1);

  // A copy made outside a frame whose creation hook asks for a load: the load waits as well.
  eng::GameObject* t = E().CreateTemplate("BootTemplate");
  t->AddComponent<Boot>();
  eng::GameObject* copy = E().Instantiate(t);
  EXPECT_TRUE(copy->GetComponent<Boot>()->woke);
  EXPECT_EQ(E().ActiveSceneName(), "LoadB");
  EXPECT_EQ(s_buildsB, 1);
  RunFrames(1);
  EXPECT_EQ(s_buildsB, 2);
}
