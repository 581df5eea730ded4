// One model per catalogue item, at its real size, standing on its origin (the bottom centre), so
// that it stands on whatever slot it is put on. The shape gives a few coloured parts: a can with
// its lid, a bottle with its neck and cap, a gable-top carton, a bag with sealed seams, a tub with
// its lid, a pack of rolls, a jug with its handle, a tray with its fillet, or a plain box.
#include "content/ItemModels.h"

#include "customers/AnimateObject.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using eng::Primitive;

eng::Color Shade(eng::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
const eng::Color kMetal{0.78f, 0.78f, 0.8f, 1.0f};
const eng::Color kWhite{0.95f, 0.95f, 0.93f, 1.0f};

// A part under the model: its bounding box `size` with its bottom at height y.
void Part(eng::GameObject* model, const char* name, Primitive p, eng::Color c, glm::vec3 size, float y,
          glm::vec3 at = glm::vec3(0.0f)) {
  eng::GameObject* g = eng::E().CreateObject(name, model);
  g->SetLocalPosition(at + glm::vec3(0.0f, y + size.y * 0.5f, 0.0f));
  g->AddComponent<eng::MeshRenderer>(p, c, size);
}

// The body is the model's own renderer, so aiming at the model aims at its middle.
void Body(eng::GameObject* model, Primitive p, eng::Color c, glm::vec3 size) {
  model->AddComponent<eng::MeshRenderer>(p, c, size, glm::vec3(0.0f, size.y * 0.5f, 0.0f));
}

void Shape(eng::GameObject* m, const std::string& shape, eng::Color c, glm::vec3 s) {
  if (shape == "can") {
    Body(m, Primitive::Cylinder, c, {s.x, s.y * 0.94f, s.z});
    Part(m, "Lid", Primitive::Cylinder, kMetal, {s.x * 0.92f, s.y * 0.06f, s.z * 0.92f}, s.y * 0.94f);
  } else if (shape == "bottle") {
    Body(m, Primitive::Cylinder, c, {s.x, s.y * 0.66f, s.z});
    Part(m, "Shoulder", Primitive::Cylinder, c, {s.x * 0.7f, s.y * 0.1f, s.z * 0.7f}, s.y * 0.66f);
    Part(m, "Neck", Primitive::Cylinder, Shade(c, 0.85f), {s.x * 0.36f, s.y * 0.18f, s.z * 0.36f}, s.y * 0.76f);
    Part(m, "Cap", Primitive::Cylinder, kWhite, {s.x * 0.4f, s.y * 0.06f, s.z * 0.4f}, s.y * 0.94f);
    Part(m, "Label", Primitive::Cylinder, kWhite, {s.x * 1.02f, s.y * 0.2f, s.z * 1.02f}, s.y * 0.25f);
  } else if (shape == "carton") {
    Body(m, Primitive::Box, c, {s.x, s.y * 0.84f, s.z});
    Part(m, "Gable", Primitive::Box, Shade(c, 0.9f), {s.x, s.y * 0.12f, s.z * 0.3f}, s.y * 0.84f);
    Part(m, "Spout", Primitive::Cylinder, kWhite, {s.x * 0.25f, s.y * 0.04f, s.z * 0.25f}, s.y * 0.96f,
         {s.x * 0.2f, 0.0f, 0.0f});
    Part(m, "Panel", Primitive::Box, kWhite, {s.x * 0.7f, s.y * 0.3f, s.z * 1.02f}, s.y * 0.3f);
  } else if (shape == "bag") {
    // A flat pillow: puffed in the middle, crimped flat at the top and the bottom.
    Body(m, Primitive::Box, c, {s.x, s.y, s.z * 0.35f});
    Part(m, "Puff", Primitive::Sphere, c, {s.x * 0.98f, s.y * 0.78f, s.z}, s.y * 0.11f);
    Part(m, "TopSeam", Primitive::Box, Shade(c, 0.8f), {s.x * 1.01f, s.y * 0.06f, s.z * 0.37f}, s.y * 0.94f);
    Part(m, "BottomSeam", Primitive::Box, Shade(c, 0.8f), {s.x * 1.01f, s.y * 0.06f, s.z * 0.37f}, 0.0f);
  } else if (shape == "tub") {
    Body(m, Primitive::Cylinder, c, {s.x * 0.9f, s.y * 0.88f, s.z * 0.9f});
    Part(m, "Lid", Primitive::Cylinder, Shade(c, 0.8f), {s.x, s.y * 0.12f, s.z}, s.y * 0.88f);
  } else if (shape == "rolls") {
    // Two by two, standing, in a see-through wrap.
    const glm::vec3 roll{s.x * 0.5f, s.y * 0.5f, s.z};
    for (int i = 0; i < 4; ++i)
      Part(m, "Roll", Primitive::Cylinder, c, roll, float(i / 2) * roll.y, {(float(i % 2) - 0.5f) * roll.x, 0.0f, 0.0f});
    Body(m, Primitive::Box, eng::Color{0.9f, 0.92f, 1.0f, 0.3f}, s * 1.02f);
  } else if (shape == "jug") {
    Body(m, Primitive::Box, c, {s.x, s.y * 0.82f, s.z});
    Part(m, "Handle", Primitive::Box, Shade(c, 0.8f), {s.x * 0.3f, s.y * 0.12f, s.z * 0.4f}, s.y * 0.82f,
         {-s.x * 0.3f, 0.0f, 0.0f});
    Part(m, "Cap", Primitive::Cylinder, kWhite, {s.x * 0.3f, s.y * 0.1f, s.z * 0.5f}, s.y * 0.82f,
         {s.x * 0.25f, 0.0f, 0.0f});
  } else if (shape == "tray") {
    Body(m, Primitive::Box, kWhite, {s.x, s.y * 0.4f, s.z});
    Part(m, "Fillet", Primitive::Box, c, {s.x * 0.85f, s.y * 0.6f, s.z * 0.8f}, s.y * 0.4f);
  } else {  // "box"
    Body(m, Primitive::Box, c, s);
    Part(m, "Band", Primitive::Box, Shade(c, 1.3f), {s.x * 1.01f, s.y * 0.25f, s.z * 1.01f}, s.y * 0.5f);
  }
}

}  // namespace

const std::vector<std::string>& ItemShapes() {
  static const std::vector<std::string> shapes{"box", "can", "bottle", "carton", "bag", "tub", "rolls", "jug", "tray"};
  return shapes;
}

void BuildItemModel(const CatalogueEntry& c) {
  eng::GameObject* model = eng::E().CreateTemplate(c.model);
  Shape(model, c.shape, eng::Color{c.color[0], c.color[1], c.color[2], 1.0f}, {c.size[0], c.size[1], c.size[2]});
  model->AddComponent<AnimateObject>();
}

}  // namespace content
