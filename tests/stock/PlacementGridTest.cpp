// The placement grid: the cell centre under a point, the grid of the shop's floor, and the
// guards against a cell size of 0, points that are no numbers and a scene without a grid.
#include <cmath>

#include <gtest/gtest.h>

#include "BuildModeSupport.h"
#include "stock/GridOnGround.h"

TEST(PlacementGrid, APointSnapsToTheCentreOfItsCellAtItsOwnHeight) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  auto* grid = eng::E().CreateObject("TestGrid")->AddComponent<GridOnGround>();
  grid->groundMin = {-10.0f, 0.0f, -10.0f};
  struct Case {
    float size;
    glm::vec3 point, snapped;
  };
  const Case cases[] = {
      {1.0f, {0.2f, 0.05f, 3.9f}, {0.5f, 0.05f, 3.5f}},
      {1.0f, {-0.2f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.5f}},
      {1.0f, {1.0f, 0.0f, 2.0f}, {1.5f, 0.0f, 2.5f}},          // on a line: the cell above it
      {1.0f, {-12.25f, 0.0f, -10.5f}, {-12.5f, 0.0f, -10.5f}},  // beyond the floor: the same lattice
      {0.5f, {0.2f, 1.0f, 3.9f}, {0.25f, 1.0f, 3.75f}},
      {0.0f, {0.2f, 0.0f, 3.9f}, {0.5f, 0.0f, 3.5f}},   // no size: cells of 1
      {-2.0f, {0.2f, 0.0f, 3.9f}, {0.5f, 0.0f, 3.5f}},
      {1.0f, {INFINITY, 0.0f, 3.9f}, {INFINITY, 0.0f, 3.9f}},  // no cell: the point itself
      {1.0f, {3e30f, 0.0f, 3.9f}, {3e30f, 0.0f, 3.9f}},
  };
  for (const Case& c : cases) {
    grid->gridSize = c.size;
    EXPECT_EQ(grid->Snap(c.point), c.snapped) << c.size << " " << c.point.x << " " << c.point.z;
  }
  EXPECT_TRUE(ErrorsContain(h, "is no size"));
  grid->gridSize = 1.0f;
  const glm::vec3 nan = grid->Snap({NAN, 0.0f, 1.0f});
  EXPECT_TRUE(std::isnan(nan.x));
  EXPECT_EQ(nan.z, 1.0f);

  // The shop floor's grid starts at its minimum corner, a cell a metre square.
  const GridOnGround* floor = nullptr;
  for (const GridOnGround* g : eng::E().FindObjectsOfType<GridOnGround>(false))
    if (g != grid) floor = g;
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->groundMin, glm::vec3(-6.0f, -0.1f, -13.0f));
  EXPECT_EQ(floor->gridWidth, 18);
  EXPECT_EQ(floor->gridHeight, 18);
}

TEST(PlacementGrid, AGhostWithoutAGridFollowsTheRawPoint) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  for (GridOnGround* g : eng::E().FindObjectsOfType<GridOnGround>(false)) eng::E().Destroy(g->gameObject());
  h.Frames(1);
  auto* unit = eng::E().FindTemplate("Shelf - Single")->GetComponent<ShelfDataHolder>();
  Spawner().SpawnGhost(unit->myType.get());
  h.Frames(2);
  ASSERT_NE(build::Ghost(), nullptr);
  EXPECT_EQ(build::Ghost()->gridComponent, nullptr);
  const glm::vec3 p{0.2f, 0.0f, 1.3f};
  EXPECT_EQ(build::Ghost()->CalculateGridPosition(p), p);
  EXPECT_TRUE(ErrorsContain(h, "no GridOnGround"));
}
