// Where delivered and restored boxes appear: stock boxes in the delivery area left of the
// entrance (the row of stock-box spawn points lies in it), furniture boxes along the right-hand
// wall.
#include "content/Geometry.h"
#include "content/ShopScene.h"
#include "stock/BoxDeliveryArea.h"

namespace content {

void BuildSpawnPoints(ShopScene& s) {
  eng::GameObject* boxes = eng::E().CreateObject("SpawnPoints Boxes", s.root);
  for (int i = 0; i < 4; ++i)
    s.boxSpawnPoints.push_back(AddPoint(boxes, "BoxSpawn" + std::to_string(i), {-4.5f + 0.8f * float(i), 0.6f, 3.8f}));
  // Between the left wall and the entrance, clear of the front wall and of the trash bin: six
  // boxes across, four deep, then the next layer.
  auto* area = AddPoint(boxes, "BoxDeliveryArea", {-3.6f, 0.0f, 3.65f})->AddComponent<BoxDeliveryArea>();
  area->size = {4.2f, 2.2f};
  // The shop floor, the sidewalk and the street together.
  area->groundMin = {-17.0f, -13.0f};
  area->groundMax = {23.0f, 19.0f};
  // Under the ceiling, nine layers; when they are full, the strip along the left wall further in.
  area->ceiling = 3.2f;
  area->shopMin = {-5.9f, -4.9f};
  area->shopMax = {5.9f, 4.9f};
  eng::GameObject* big = eng::E().CreateObject("SpawnPoints Furniture", s.root);
  for (int i = 0; i < 3; ++i)
    s.furnitureSpawnPoints.push_back(
        AddPoint(big, "FurnitureSpawn" + std::to_string(i), {4.8f, 0.0f, 3.6f - 1.6f * float(i)}));
}

}  // namespace content
