// A fresh engine per test: memory store, seeded random, system wall clock,
// run-wide statics reset, headless 60 Hz frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/scenes/scenes.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<eng::Engine>(Config()); }
    void TearDown() override { engine.reset(); }
    virtual eng::EngineConfig Config() { return {}; }

    // Loads a registered scene and runs the frame that activates it.
    void LoadScene(const std::string& name) {
        eng::SceneManager::LoadScene(name);
        engine->Step();
    }

    std::unique_ptr<eng::Engine> engine;
};
