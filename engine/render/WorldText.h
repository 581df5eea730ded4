#pragma once
// Text placed in the world (price tags): drawn facing the screen at the projected position of
// its object (plus offset), sized by its height in metres, hidden behind walls and the camera.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

class WorldText : public Behaviour<WorldText> {
 public:
  std::string text;  // rich-text tags allowed, as in UI texts
  Color color = Color::White();
  float height = 0.08f;  // line height in metres
  glm::vec3 offset{0.0f};
  bool visible = true;

  bool IsDrawn() const { return visible && !text.empty() && isActiveAndEnabled(); }
  glm::vec3 WorldPosition() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
