// The shop room: floor, outer walls, the front with the shop window and the entrance, the two
// expansion walls and the sun. The main room spans x -6..6, z -5..5; the first expansion opens
// x 6..12 behind `removeWall`, the second z -13..-5 behind `removeWallLV2`. The street in front
// is walled in by its neighbours, so no one walks off the edge of the world.
#include "content/Geometry.h"
#include "content/ShopScene.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "stock/GridOnGround.h"

namespace content {

namespace {
constexpr float kWallHeight = 3.2f;
constexpr float kWallThick = 0.2f;
const eng::Color kWall = Rgb(0.93f, 0.9f, 0.82f);
const eng::Color kExpansionWall = Rgb(0.86f, 0.8f, 0.7f);
const eng::Color kTrim = Rgb(0.35f, 0.3f, 0.28f);
const eng::Color kNeighbour = Rgb(0.6f, 0.45f, 0.38f);

// A wall piece along x (at z) or along z (at x), spanning [a, b] and heights [y0, y1].
eng::GameObject* WallX(eng::GameObject* p, const std::string& name, float z, float a, float b, float y0, float y1,
                       eng::Color c) {
  return AddBox(p, name, {(a + b) * 0.5f, (y0 + y1) * 0.5f, z}, {b - a, y1 - y0, kWallThick}, c);
}
eng::GameObject* WallZ(eng::GameObject* p, const std::string& name, float x, float a, float b, float y0, float y1,
                       eng::Color c) {
  return AddBox(p, name, {x, (y0 + y1) * 0.5f, (a + b) * 0.5f}, {kWallThick, y1 - y0, b - a}, c);
}
// The street (x -17..23, z 5..19) between the neighbouring buildings: walls along its far side,
// its two ends, and its back beside the shop, which closes the gaps behind the sidewalk.
void BuildStreetBounds(eng::GameObject* room) {
  eng::GameObject* bounds = eng::E().CreateObject("StreetBounds", room);
  WallX(bounds, "StreetFar", 19.0f, -17.0f, 23.0f, 0.0f, kWallHeight, kNeighbour);
  WallZ(bounds, "StreetEndLeft", -17.0f, 5.0f, 19.0f, 0.0f, kWallHeight, kNeighbour);
  WallZ(bounds, "StreetEndRight", 23.0f, 5.0f, 19.0f, 0.0f, kWallHeight, kNeighbour);
  WallX(bounds, "StreetBackLeft", 5.0f, -17.0f, -6.0f, 0.0f, kWallHeight, kNeighbour);
  WallX(bounds, "StreetBackRight", 5.0f, 12.0f, 23.0f, 0.0f, kWallHeight, kNeighbour);
}
}  // namespace

void BuildShopRoom(ShopScene& s) {
  eng::Engine& e = eng::E();
  eng::GameObject* room = e.CreateObject("ShopRoom", s.root);

  // The shop floor is buildable (layer 7); outside is a surface a box may stand on (layer 14).
  eng::GameObject* floor = AddBox(room, "Floor", {3.0f, -0.05f, -4.0f}, {18.0f, 0.1f, 18.0f}, Rgb(0.72f, 0.68f, 0.6f));
  floor->SetLayer(7);
  floor->AddComponent<GridOnGround>()->groundRenderer = floor->GetComponent<eng::MeshRenderer>();
  AddBox(room, "Street", {3.0f, -0.06f, 12.0f}, {40.0f, 0.1f, 14.0f}, Rgb(0.45f, 0.47f, 0.5f))->SetLayer(14);
  AddBox(room, "Sidewalk", {3.0f, -0.02f, 6.5f}, {40.0f, 0.06f, 3.0f}, Rgb(0.68f, 0.68f, 0.66f))->SetLayer(14);

  // Tile joints every metre: the placement grid's cells, and a floor the eye can read.
  eng::GameObject* joints = e.CreateObject("FloorJoints", room);
  const eng::Color joint = Rgb(0.6f, 0.56f, 0.5f);
  for (int x = -6; x <= 12; ++x)
    AddBox(joints, "JointX", {float(x), 0.002f, -4.0f}, {0.03f, 0.004f, 18.0f}, joint, false)->GetComponent<eng::MeshRenderer>()->castShadows = false;
  for (int z = -13; z <= 5; ++z)
    AddBox(joints, "JointZ", {3.0f, 0.002f, float(z)}, {18.0f, 0.004f, 0.03f}, joint, false)->GetComponent<eng::MeshRenderer>()->castShadows = false;

  // Outer walls.
  WallZ(room, "WallLeft", -6.0f, -13.0f, 5.0f, 0.0f, kWallHeight, kWall);
  WallZ(room, "WallRight", 12.0f, -13.0f, 5.0f, 0.0f, kWallHeight, kWall);
  WallX(room, "WallBack", -13.0f, -6.0f, 12.0f, 0.0f, kWallHeight, kWall);

  // The front: the shop window on the left, the entrance in the middle.
  eng::GameObject* front = e.CreateObject("ShopFront", room);
  WallX(front, "FrontLeft", 5.0f, -6.0f, -5.0f, 0.0f, kWallHeight, kWall);
  WallX(front, "WindowSill", 5.0f, -5.0f, -2.0f, 0.0f, 0.9f, kWall);
  WallX(front, "WindowHead", 5.0f, -5.0f, -2.0f, 2.4f, kWallHeight, kWall);
  eng::GameObject* window = WallX(front, "ShopWindow", 5.0f, -5.0f, -2.0f, 0.9f, 2.4f, eng::Color{0.65f, 0.82f, 0.95f, 0.35f});
  window->SetLocalScale({window->localScale.x, window->localScale.y, 0.25f});
  WallX(front, "FrontMiddle", 5.0f, -2.0f, -1.0f, 0.0f, kWallHeight, kWall);
  WallX(front, "EntranceLintel", 5.0f, -1.0f, 1.0f, 2.4f, kWallHeight, kTrim);
  AddPoint(front, "Entrance", {0.0f, 0.0f, 5.0f});
  AddPoint(front, "WindowLook", {-3.5f, 1.5f, 5.0f});
  WallX(front, "FrontRight", 5.0f, 1.0f, 6.0f, 0.0f, kWallHeight, kWall);
  WallX(front, "FrontExpansion", 5.0f, 6.0f, 12.0f, 0.0f, kWallHeight, kWall);

  // The expansion walls, shown until their upgrade is bought; and the fixed walls of the corner
  // that neither expansion opens.
  s.removeWall = WallZ(room, "removeWall", 6.0f, -5.0f, 5.0f, 0.0f, kWallHeight, kExpansionWall);
  s.removeWallLV2 = WallX(room, "removeWallLV2", -5.0f, -6.0f, 6.0f, 0.0f, kWallHeight, kExpansionWall);
  WallX(room, "CornerWallFront", -5.0f, 6.0f, 12.0f, 0.0f, kWallHeight, kWall);
  WallZ(room, "CornerWallSide", 6.0f, -13.0f, -5.0f, 0.0f, kWallHeight, kWall);

  BuildStreetBounds(room);


  // A ceiling over the whole footprint. It casts no shadow, so the sun still lights the floor, and
  // has no collider: nothing stands on it and the look-ray never needs it.
  AddBox(room, "Ceiling", {3.0f, kWallHeight + 0.05f, -4.0f}, {18.4f, 0.1f, 18.4f}, Rgb(0.95f, 0.94f, 0.9f), false)
      ->GetComponent<eng::MeshRenderer>()
      ->castShadows = false;

  // The plain walls take the shop colour once colouring is bought.
  for (eng::GameObject* parent : {room, front})
    for (const eng::ObjRef& r : parent->children())
      if (auto* m = r->GetComponent<eng::MeshRenderer>(); m && m->color == kWall) s.shopSurfaces.push_back(r);

  eng::GameObject* sun = e.CreateObject("Sun", s.root);
  sun->SetEulerAngles({50.0f, 150.0f, 0.0f});  // from behind the entrance, onto the walls a customer sees
  auto* light = sun->AddComponent<eng::Light>();
  // The sun reaches little of the inside through the front, so a strong, warm fill stands in
  // for the shop's ceiling lights.
  light->intensity = 0.75f;
  light->ambient = {0.62f, 0.6f, 0.56f, 1.0f};
}

}  // namespace content
