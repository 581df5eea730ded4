#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset().log.echo = false; }
  Camera* Add(const char* name, float depth) {
    Camera* c = Engine::Get().CreateObject(name)->AddComponent<Camera>();
    c->depth = depth;
    return c;
  }
};

TEST_F(CameraTest, HighestDepthAmongActiveEnabledWins) {
  EXPECT_EQ(Camera::Current(), nullptr);
  Camera* player = Add("Player", 0);
  Camera* cashier = Add("Cashier", 1);
  EXPECT_EQ(Camera::Current(), cashier);
  cashier->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::Current(), player);
  cashier->gameObject()->SetActive(true);
  cashier->SetEnabled(false);
  EXPECT_EQ(Camera::Current(), player);
  player->SetEnabled(false);
  EXPECT_EQ(Camera::Current(), nullptr);
}

TEST_F(CameraTest, HiddenParentHidesCameraAndEqualDepthKeepsFirstCreated) {
  GameObject* rig = Engine::Get().CreateObject("Rig");
  Camera* first = Add("First", 2);
  first->gameObject()->SetParent(rig);
  Camera* second = Add("Second", 2);
  EXPECT_EQ(Camera::Current(), first);
  rig->SetActive(false);
  EXPECT_EQ(Camera::Current(), second);
}

TEST_F(CameraTest, DestroyedCameraIsNotChosen) {
  Camera* low = Add("Low", -1);
  Camera* high = Add("High", 5);
  Engine::Get().Destroy(high->gameObject());
  EXPECT_EQ(Camera::Current(), low);
}

// Positive yaw turns toward +X, positive pitch looks down; +X must land right, +Y up.
TEST_F(CameraTest, ViewportPointFollowsTheWorldAxes) {
  Camera* c = Add("Eye", 0);
  c->gameObject()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  const float aspect = 16.0f / 9.0f;
  // Straight ahead along +Z: centre of the view at the distance.
  c->gameObject()->SetEulerAngles({0, 0, 0});
  glm::vec3 v = c->WorldToViewportPoint({1, 2, 13}, aspect);
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v.y, 0.5f, 1e-5f);
  EXPECT_NEAR(v.z, 10.0f, 1e-4f);
  // Right and up of the axis.
  v = c->WorldToViewportPoint({2, 2, 13}, aspect);
  EXPECT_GT(v.x, 0.5f);
  v = c->WorldToViewportPoint({1, 3, 13}, aspect);
  EXPECT_LT(v.y, 0.5f);
  // At the edge of the vertical field of view.
  float half = std::tan(glm::radians(c->fieldOfView * 0.5f)) * 10.0f;
  v = c->WorldToViewportPoint({1, 2 - half, 13}, aspect);
  EXPECT_NEAR(v.y, 1.0f, 1e-4f);
  v = c->WorldToViewportPoint({1 + half * aspect, 2, 13}, aspect);
  EXPECT_NEAR(v.x, 1.0f, 1e-4f);
  // Behind the camera.
  EXPECT_LT(c->WorldToViewportPoint({1, 2, -5}, aspect).z, 0.0f);
  // Yaw 90: the camera looks along +X, so +X ahead is centred and +Z is to its left.
  c->gameObject()->SetEulerAngles({0, 90, 0});
  v = c->WorldToViewportPoint({11, 2, 3}, aspect);
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v.z, 10.0f, 1e-4f);
  EXPECT_LT(c->WorldToViewportPoint({11, 2, 5}, aspect).x, 0.5f);
  // Pitch 30 looks down: a point ahead at eye height now sits above the centre.
  c->gameObject()->SetEulerAngles({30, 0, 0});
  EXPECT_LT(c->WorldToViewportPoint({1, 2, 13}, aspect).y, 0.5f);
  v = c->WorldToViewportPoint(c->gameObject()->position() + c->gameObject()->forward() * 4.0f, aspect);
  EXPECT_NEAR(v.y, 0.5f, 1e-5f);
  EXPECT_NEAR(v.z, 4.0f, 1e-4f);
}

TEST_F(CameraTest, ProjectionMapsClipPlanesToDepthRange) {
  Camera* c = Add("Eye", 0);
  c->nearClip = 0.1f;
  c->farClip = 50.0f;
  glm::mat4 p = c->ProjectionMatrix(1.5f);
  for (auto [z, ndc] : {std::pair{0.1f, -1.0f}, std::pair{50.0f, 1.0f}}) {
    glm::vec4 clip = p * glm::vec4(0, 0, z, 1);
    EXPECT_NEAR(clip.z / clip.w, ndc, 1e-4f) << z;
  }
}

// World texts hide behind walls by turning the depth buffer back into distances.
TEST_F(CameraTest, DepthBufferValueTurnsBackIntoDistance) {
  Camera* c = Add("Eye", 0);
  c->nearClip = 0.05f;
  c->farClip = 200.0f;
  glm::mat4 p = c->ProjectionMatrix(16.0f / 9.0f);
  for (float z : {0.05f, 0.3f, 1.0f, 7.5f, 60.0f, 200.0f}) {
    glm::vec4 clip = p * glm::vec4(0.3f, -0.2f, z, 1);
    float depth01 = clip.z / clip.w * 0.5f + 0.5f;
    EXPECT_NEAR(c->DistanceFromDepth(depth01), z, z * 1e-3f) << z;
  }
}

}  // namespace
}  // namespace eng
