// The frame's draw list: what each pass keeps of the drawn renderers, how it packs them into
// instanced batches, and in which order.
#include <functional>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Enclosure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLists.h"
#include "engine/services/HighlightEffect.h"
#include "frontend/DrawList.h"

namespace fe {
namespace {

using eng::Primitive;
using eng::UnitMesh;

// A camera at the origin looking along +Z (the engine's convention), 60 degrees high, 16:9.
const glm::mat4 kViewProj = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f);

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Engine::Reset().log.echo = false; }

  eng::MeshRenderer* Add(Primitive p, glm::vec3 at, float alpha = 1.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    eng::GameObject* g = eng::Engine::Get().CreateObject("Part");
    g->SetLocalPosition(at);
    g->SetLocalScale(scale);
    return g->AddComponent<eng::MeshRenderer>(p, eng::Color{0.5f, 0.5f, 0.5f, alpha});
  }

  Pass Build(PassKind kind, const Frustum& view = Frustum(kViewProj)) {
    DrawList list;
    list.Gather(eng::RenderLists::Get().meshes.items(), glm::vec3(0.0f), eng::RenderLists::Get().enclosures.items());
    Pass pass;
    list.Build(kind, view, pass);
    return pass;
  }
};

TEST_F(DrawListTest, ViewKeepsWhatTouchesItAndDropsTheRest) {
  struct Case {
    const char* what;
    glm::vec3 at;
    glm::vec3 scale;
    bool kept;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 5}, glm::vec3(1), true},
      {"behind", {0, 0, -5}, glm::vec3(1), false},
      {"far to the side", {40, 0, 5}, glm::vec3(1), false},
      {"beyond the far plane", {0, 0, 150}, glm::vec3(1), false},
      // Its centre is out of view, its near end is not.
      {"long wall reaching in from the side", {12, 0, 5}, {20, 1, 1}, true},
      {"straddling the eye", {0, 0, 0}, glm::vec3(1), true},
  };
  for (const Case& c : cases) {
    eng::Engine::Reset().log.echo = false;
    Add(Primitive::Box, c.at, 1.0f, c.scale);
    EXPECT_EQ(Build(PassKind::Opaque).instances.size(), c.kept ? 1u : 0u) << c.what;
    // The default frustum keeps everything.
    EXPECT_EQ(Build(PassKind::Opaque, Frustum()).instances.size(), 1u) << c.what;
  }
}

TEST_F(DrawListTest, PartsOfOneMeshShareABatchNearToFarAndMirroredOnesTheirOwn) {
  Add(Primitive::Box, {0, 0, 9});
  Add(Primitive::Sphere, {1, 0, 6});
  Add(Primitive::Box, {0, 0, 3});
  Add(Primitive::Box, {-1, 0, 6}, 1.0f, {-1, 1, 1});  // mirrored
  Add(Primitive::Capsule, {2, 0, 8})->size = {1, 3, 1};  // a cylinder and two spheres
  const Pass pass = Build(PassKind::Opaque);
  ASSERT_EQ(pass.instances.size(), 7u);
  struct Expected {
    UnitMesh mesh;
    bool mirrored;
    size_t count;
  };
  const Expected expected[] = {{UnitMesh::Box, false, 2}, {UnitMesh::Box, true, 1}, {UnitMesh::Cylinder, false, 1},
                               {UnitMesh::Sphere, false, 3}};
  ASSERT_EQ(pass.batches.size(), std::size(expected));
  size_t first = 0;
  for (size_t i = 0; i < pass.batches.size(); ++i) {
    EXPECT_EQ(pass.batches[i].mesh, expected[i].mesh) << i;
    EXPECT_EQ(pass.batches[i].mirrored, expected[i].mirrored) << i;
    EXPECT_EQ(pass.batches[i].count, expected[i].count) << i;
    EXPECT_EQ(pass.batches[i].first, first) << i;
    first += pass.batches[i].count;
  }
  // Near first: the box at 3 m before the one at 9 m.
  EXPECT_FLOAT_EQ(pass.instances[0].model[3].z, 3.0f);
  EXPECT_FLOAT_EQ(pass.instances[1].model[3].z, 9.0f);
}

TEST_F(DrawListTest, PassesSplitByAlphaAndShadowSwitch) {
  Add(Primitive::Box, {0, 0, 4});                             // opaque, casts
  Add(Primitive::Box, {0, 0, 5})->castShadows = false;        // opaque, casts none
  Add(Primitive::Box, {0, 0, 6}, 0.5f);                       // glass, casts
  Add(Primitive::Box, {0, 0, 7}, 0.0f);                       // invisible: no shadow either
  Add(Primitive::Box, {0, 0, 8})->visible = false;            // hidden
  Add(Primitive::Box, {0, 0, 9}, 1.0f, {1, 0, 1});            // flat to nothing: skipped
  EXPECT_EQ(Build(PassKind::Opaque).instances.size(), 2u);
  EXPECT_EQ(Build(PassKind::Transparent).instances.size(), 2u);
  const Pass shadow = Build(PassKind::Shadow);
  ASSERT_EQ(shadow.instances.size(), 2u);
  EXPECT_FLOAT_EQ(shadow.instances[0].model[3].z, 4.0f);
  EXPECT_FLOAT_EQ(shadow.instances[1].model[3].z, 6.0f);
}

TEST_F(DrawListTest, TransparentPartsGoFarToNearWhateverTheirMesh) {
  Add(Primitive::Box, {0, 0, 3}, 0.5f);
  Add(Primitive::Box, {0, 0, 9}, 0.5f);
  Add(Primitive::Sphere, {0, 0, 6}, 0.5f);
  const Pass pass = Build(PassKind::Transparent);
  ASSERT_EQ(pass.instances.size(), 3u);
  EXPECT_FLOAT_EQ(pass.instances[0].model[3].z, 9.0f);
  EXPECT_FLOAT_EQ(pass.instances[1].model[3].z, 6.0f);
  EXPECT_FLOAT_EQ(pass.instances[2].model[3].z, 3.0f);
  // Box, sphere, box: three runs, since blending must keep the order.
  ASSERT_EQ(pass.batches.size(), 3u);
  EXPECT_EQ(pass.batches[1].mesh, UnitMesh::Sphere);
}

TEST_F(DrawListTest, InstanceCarriesColourHighlightAndNormalMatrix) {
  eng::GameObject* box = eng::Engine::Get().CreateObject("Box");
  box->SetLocalPosition({0, 0, 5});
  box->SetLocalScale({2, 1, 1});
  auto* hl = box->AddComponent<eng::HighlightEffect>();
  eng::GameObject* wall = eng::Engine::Get().CreateObject("Wall", box->self());
  wall->AddComponent<eng::MeshRenderer>(Primitive::Box, eng::Color{0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_EQ(Build(PassKind::Opaque).instances.at(0).highlight, 0.0f);
  hl->SetHighlighted(true);
  const Instance inst = Build(PassKind::Opaque).instances.at(0);
  EXPECT_EQ(inst.highlight, 1.0f);
  EXPECT_EQ(inst.color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  // Stretched along x, a normal along x shrinks by the stretch instead of growing with it.
  EXPECT_FLOAT_EQ(inst.normalMat[0][0], 0.5f);
  EXPECT_FLOAT_EQ(inst.model[0][0], 2.0f);
}

// The shadow map is kept while its pass would draw exactly the same again.
// A shut container's goods are not drawn in any pass, nested ones too; an open lid, a missing
// lid or a switched-off container shows them.
TEST_F(DrawListTest, WhatAShutEnclosureHoldsIsLeftOut) {
  struct Case {
    const char* what;
    std::function<void(eng::Enclosure&, eng::GameObject& lid)> change;
    size_t shadowParts;
  };
  const std::vector<Case> cases = {
      {"shut", [](eng::Enclosure&, eng::GameObject&) {}, 2},
      {"lid ajar", [](eng::Enclosure&, eng::GameObject& lid) { lid.SetLocalRotation(glm::angleAxis(0.05f, glm::vec3(1, 0, 0))); }, 5},
      {"lid hidden", [](eng::Enclosure&, eng::GameObject& lid) { lid.SetActive(false); }, 4},
      {"container switched off", [](eng::Enclosure& e, eng::GameObject&) { e.SetEnabled(false); }, 5},
  };
  for (const Case& c : cases) {
    eng::Engine::Reset().log.echo = false;
    eng::MeshRenderer* wall = Add(Primitive::Box, {0, 0, 5});
    eng::GameObject* box = wall->gameObject();
    eng::GameObject* lid = eng::Engine::Get().CreateObject("Lid", box);
    lid->AddComponent<eng::MeshRenderer>(Primitive::Box, eng::Color::White());
    eng::GameObject* slot = eng::Engine::Get().CreateObject("Slot", box);
    eng::GameObject* item = eng::Engine::Get().CreateObject("Item", slot);
    item->AddComponent<eng::MeshRenderer>(Primitive::Box, eng::Color::White());
    eng::GameObject* inner = eng::Engine::Get().CreateObject("Inner", item);
    inner->AddComponent<eng::MeshRenderer>(Primitive::Box, eng::Color::White());
    slot->AddComponent<eng::MeshRenderer>(Primitive::Box, eng::Color::White());
    auto* shut = box->AddComponent<eng::Enclosure>();
    shut->lids = {lid->self()};
    shut->contents = {slot->self()};
    c.change(*shut, *lid);
    EXPECT_EQ(Build(PassKind::Shadow).instances.size(), c.shadowParts) << c.what;
    EXPECT_EQ(Build(PassKind::Opaque).instances.size(), c.shadowParts) << c.what;
  }
}

TEST_F(DrawListTest, PassIsTheSameOnlyWhenEveryDrawIs) {
  eng::MeshRenderer* box = Add(Primitive::Box, {0, 0, 4});
  Add(Primitive::Box, {1, 0, 5});
  const Pass before = Build(PassKind::Shadow);
  EXPECT_TRUE(Build(PassKind::Shadow).SameAs(before));
  box->gameObject()->SetLocalPosition(box->gameObject()->localPosition + glm::vec3(0.001f, 0, 0));
  EXPECT_FALSE(Build(PassKind::Shadow).SameAs(before));
  box->gameObject()->SetLocalPosition(box->gameObject()->localPosition - glm::vec3(0.001f, 0, 0));
  ASSERT_TRUE(Build(PassKind::Shadow).SameAs(before));
  box->primitive = Primitive::Sphere;  // same matrices, another mesh
  EXPECT_FALSE(Build(PassKind::Shadow).SameAs(before));
  box->primitive = Primitive::Box;
  box->castShadows = false;
  EXPECT_FALSE(Build(PassKind::Shadow).SameAs(before));
  EXPECT_TRUE(Pass{}.SameAs(Pass{}));
}

}  // namespace
}  // namespace fe
