// Generation-checked handles: valid until teardown, null after it, never matching a newer object.
#include <gtest/gtest.h>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;

namespace {

class Score : public eng::Behaviour<Score> {
 public:
  int value = 0;
};

// Statics of the kind game code keeps: bound in a scene, read after it is gone.
eng::ObjRef s_player;
eng::Ref<Score> s_score;

}  // namespace

TEST(Handle, ReadsNullAfterTeardownOnly) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("A");
  auto* score = g->AddComponent<Score>();
  score->value = 42;
  eng::ObjRef obj(g);
  eng::Ref<Score> comp(score);
  eng::Ref<eng::Component> base(comp);

  E().Destroy(g);
  ASSERT_TRUE(obj);  // valid, and fields readable, until the end of the frame
  ASSERT_TRUE(comp);
  EXPECT_EQ(comp->value, 42);
  EXPECT_TRUE(obj->IsDestroyed());
  RunFrames(1);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(base);
  EXPECT_EQ(obj.get(), nullptr);
}

// Comparing with null reads the handle too, as `if (!ref)` does: a torn-down target equals null.
TEST(Handle, ComparesEqualToNullOnlyOnceItReadsNull) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("A");
  eng::ObjRef obj(g);
  eng::Ref<Score> comp(g->AddComponent<Score>());
  eng::ObjRef other(E().CreateObject("B"));
  E().Destroy(g);
  EXPECT_FALSE(obj == nullptr);
  EXPECT_FALSE(comp == nullptr);
  RunFrames(1);
  EXPECT_TRUE(obj == nullptr);
  EXPECT_TRUE(comp == nullptr);
  EXPECT_TRUE(obj == eng::ObjRef());
  EXPECT_FALSE(obj == other);  // a live handle never equals a dead one
  EXPECT_TRUE(other == eng::ObjRef(other.get()));
}

TEST(Handle, ComponentDestroyLeavesItsObject) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("A");
  eng::Ref<Score> a(g->AddComponent<Score>());
  eng::Ref<Score> b(g->AddComponent<Score>());
  E().Destroy(a.get());
  RunFrames(1);
  EXPECT_FALSE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(g->components().size(), 1u);
  EXPECT_EQ(g->GetComponent<Score>(), b.get());
}

TEST(Handle, ReusedSlotDoesNotRevive) {
  FreshEngine();
  eng::GameObject* first = E().CreateObject("First");
  eng::ObjRef old(first);
  eng::Ref<Score> oldScore(first->AddComponent<Score>());
  E().Destroy(first);
  RunFrames(1);
  eng::GameObject* second = E().CreateObject("Second");
  second->AddComponent<Score>();
  EXPECT_EQ(second->id().index, old.id().index);  // the slot is reused...
  EXPECT_FALSE(old);                              // ...but not the generation
  EXPECT_FALSE(oldScore);
}

TEST(Handle, HandleFromAnEarlierEngineReadsNull) {
  FreshEngine();
  eng::ObjRef old(E().CreateObject("A"));
  FreshEngine();
  E().CreateObject("B");
  EXPECT_FALSE(old);
}

TEST(Handle, StaticBoundToAnUnloadedSceneReadsNull) {
  FreshEngine();
  eng::Engine::RegisterScene("HandleOne", [] {
    eng::GameObject* p = E().CreateObject("Player");
    s_player = p;
    s_score = eng::Ref<Score>(p->AddComponent<Score>());
  });
  eng::Engine::RegisterScene("HandleTwo", [] { E().CreateObject("Other")->AddComponent<Score>(); });
  E().LoadSceneNow("HandleOne");
  RunFrames(1);
  ASSERT_TRUE(s_player);
  ASSERT_TRUE(s_score);

  E().LoadScene("HandleTwo");
  RunFrames(1);
  EXPECT_FALSE(s_player);
  EXPECT_FALSE(s_score);
  EXPECT_EQ(E().Find("Player"), nullptr);
  ASSERT_NE(E().Find("Other"), nullptr);

  // Reloading the first scene makes a new player; the old static does not come back to life.
  E().LoadSceneNow("HandleOne");
  eng::ObjRef fresh = s_player;
  E().LoadSceneNow("HandleTwo");
  EXPECT_FALSE(fresh);
}

TEST(Handle, ParentAndChildrenListsDropTornDownObjects) {
  FreshEngine();
  eng::GameObject* root = E().CreateObject("Root");
  eng::GameObject* a = E().CreateObject("A", root);
  eng::GameObject* b = E().CreateObject("B", root);
  eng::ObjRef grandchild(E().CreateObject("G", a));
  E().Destroy(a);
  EXPECT_EQ(root->childCount(), 2u);  // still there until teardown
  RunFrames(1);
  EXPECT_FALSE(grandchild);  // the subtree went with it
  ASSERT_EQ(root->childCount(), 1u);
  EXPECT_EQ(root->GetChild(0), b);
}
