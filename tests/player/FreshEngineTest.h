#pragma once
// A fresh engine for each test, its log quiet, and none left behind for the next.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

class FreshEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::E().log.echo = false;
  }
  void TearDown() override { eng::Engine::Reset(); }
};
