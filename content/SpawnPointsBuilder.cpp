// Where delivered and restored boxes appear: stock boxes in a row inside the entrance, furniture
// boxes along the right-hand wall.
#include "content/Geometry.h"
#include "content/ShopScene.h"

namespace content {

void BuildSpawnPoints(ShopScene& s) {
  eng::GameObject* boxes = eng::E().CreateObject("SpawnPoints Boxes", s.root);
  for (int i = 0; i < 4; ++i)
    s.boxSpawnPoints.push_back(AddPoint(boxes, "BoxSpawn" + std::to_string(i), {-4.5f + 0.8f * float(i), 0.6f, 3.8f}));
  eng::GameObject* big = eng::E().CreateObject("SpawnPoints Furniture", s.root);
  for (int i = 0; i < 3; ++i)
    s.furnitureSpawnPoints.push_back(
        AddPoint(big, "FurnitureSpawn" + std::to_string(i), {4.8f, 0.0f, 3.6f - 1.6f * float(i)}));
}

}  // namespace content
