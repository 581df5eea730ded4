#pragma once
// Small helpers for building the shop out of coloured primitives.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"

namespace content {

inline eng::Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// A box of the given size centred at pos, under parent; solid ones get a matching collider.
eng::GameObject* AddBox(eng::GameObject* parent, const std::string& name, glm::vec3 pos, glm::vec3 size,
                        eng::Color color, bool solid = true);
// An empty marker object (spawn points, anchors).
eng::GameObject* AddPoint(eng::GameObject* parent, const std::string& name, glm::vec3 pos);
// An invisible trigger volume of the given size centred at pos.
eng::GameObject* AddTrigger(eng::GameObject* parent, const std::string& name, glm::vec3 pos, glm::vec3 size);

}  // namespace content
