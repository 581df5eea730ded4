#pragma once
// A fresh engine with one screen canvas, shared by the UI model's tests.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::testing {

class UiCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Engine::Get().log.echo = false;
    canvas = Engine::Get().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override { Engine::Reset(); }

  // A widget on a new object of the given size, placed at pos from the screen's centre, under
  // parent (the canvas when none).
  template <class T>
  T* Widget(const std::string& name, glm::vec2 pos, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* g = Engine::Get().CreateObject(name, parent ? parent : canvas);
    g->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, pos, size);
    return g->AddComponent<T>();
  }

  GameObject* canvas = nullptr;
};

}  // namespace eng::testing
