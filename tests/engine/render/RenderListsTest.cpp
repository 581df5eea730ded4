// The window's lists of drawn components follow every way a component is switched on and off,
// and always agree with a search of the whole scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLists.h"
#include "engine/render/WorldText.h"

namespace eng {
namespace {

class RenderListsTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset().log.echo = false; }

  MeshRenderer* Mesh(const char* name, GameObject* parent = nullptr) {
    return Engine::Get().CreateObject(name, parent ? parent->self() : ObjRef())->AddComponent<MeshRenderer>();
  }

  // The list holds exactly the renderers a full search finds switched on.
  static void ExpectListMatchesScene() {
    std::vector<MeshRenderer*> expected;
    for (MeshRenderer* m : Engine::Get().FindObjectsOfType<MeshRenderer>(true))
      if (m->isActiveAndEnabled()) expected.push_back(m);
    std::vector<MeshRenderer*> listed = RenderLists::Get().meshes.items();
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
  }
};

TEST_F(RenderListsTest, FollowsHidingDisablingDestroyingAndCopying) {
  GameObject* shelf = Engine::Get().CreateObject("Shelf");
  MeshRenderer* a = Mesh("A", shelf);
  MeshRenderer* b = Mesh("B", shelf);
  Mesh("C");
  ExpectListMatchesScene();
  EXPECT_EQ(RenderLists::Get().meshes.items().size(), 3u);

  shelf->SetActive(false);
  ExpectListMatchesScene();
  EXPECT_EQ(RenderLists::Get().meshes.items().size(), 1u);
  // A renderer added under a hidden parent is listed only once it is shown.
  Mesh("D", shelf);
  ExpectListMatchesScene();
  shelf->SetActive(true);
  ExpectListMatchesScene();
  EXPECT_EQ(RenderLists::Get().meshes.items().size(), 4u);

  a->SetEnabled(false);
  ExpectListMatchesScene();
  a->SetEnabled(true);
  b->visible = false;  // still listed: drawing checks `visible`
  ExpectListMatchesScene();

  GameObject* tmpl = Engine::Get().CreateTemplate("Box");
  Mesh("Wall", tmpl);
  tmpl->AddComponent<MeshRenderer>();
  ExpectListMatchesScene();  // templates are never listed
  GameObject* copy = Engine::Get().Instantiate(tmpl);
  ExpectListMatchesScene();
  EXPECT_EQ(RenderLists::Get().meshes.items().size(), 6u);

  Engine::Get().Destroy(copy);
  Engine::Get().Destroy(b);
  Engine::Get().Frame(1.0f / 60.0f);
  ExpectListMatchesScene();
  EXPECT_EQ(RenderLists::Get().meshes.items().size(), 3u);
}

TEST_F(RenderListsTest, SceneLoadEmptiesTheLists) {
  Engine::RegisterScene("ListsA", [] {
    for (int i = 0; i < 50; ++i) Engine::Get().CreateObject("M")->AddComponent<MeshRenderer>();
    Engine::Get().CreateObject("Price")->AddComponent<WorldText>();
    Engine::Get().CreateObject("Sun")->AddComponent<Light>();
  });
  Engine::RegisterScene("ListsEmpty", [] {});
  Engine::Get().LoadSceneNow("ListsA");
  EXPECT_EQ(RenderLists::Get().meshes.items().size(), 50u);
  EXPECT_EQ(RenderLists::Get().texts.items().size(), 1u);
  EXPECT_NE(Light::Current(), nullptr);
  Engine::Get().LoadSceneNow("ListsEmpty");
  ExpectListMatchesScene();
  EXPECT_TRUE(RenderLists::Get().meshes.items().empty());
  EXPECT_TRUE(RenderLists::Get().texts.items().empty());
  EXPECT_EQ(Light::Current(), nullptr);
}

// With several lights on, the first created still wins, whatever order they were switched on.
TEST_F(RenderListsTest, FirstCreatedLightWinsAmongSeveral) {
  Light* first = Engine::Get().CreateObject("First")->AddComponent<Light>();
  Light* second = Engine::Get().CreateObject("Second")->AddComponent<Light>();
  first->SetEnabled(false);
  EXPECT_EQ(Light::Current(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Light::Current(), first);
  Engine::Get().Destroy(first->gameObject());
  EXPECT_EQ(Light::Current(), second);
}

TEST_F(RenderListsTest, CameraTieAfterReenablingKeepsFirstCreated) {
  Camera* first = Engine::Get().CreateObject("First")->AddComponent<Camera>();
  Camera* second = Engine::Get().CreateObject("Second")->AddComponent<Camera>();
  first->SetEnabled(false);
  first->SetEnabled(true);  // now listed after the second
  EXPECT_EQ(Camera::Current(), first);
  second->depth = 1.0f;
  EXPECT_EQ(Camera::Current(), second);
}

}  // namespace
}  // namespace eng
