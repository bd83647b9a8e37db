#pragma once
// A fresh application with an object pool in its scene, and the pool's log
// lines as they reach the console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Console.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace PoolTest {

using namespace Corvane::Core;

// Counts its notifications; copies start from the counts of their original.
class Spark : public Engine::Cloneable<Spark, Poolable> {
public:
    int spawns = 0;
    int despawns = 0;
    bool activeAtSpawn = true;
    bool activeAtDespawn = true;
    void OnSpawn() override {
        ++spawns;
        activeAtSpawn = gameObject()->activeSelf();
    }
    void OnDespawn() override {
        ++despawns;
        activeAtDespawn = gameObject()->activeSelf();
    }
};

class Marker : public Engine::Cloneable<Marker> {
public:
    int value = 0;
};

class PoolFixture : public ::testing::Test {
public:
    PoolFixture() {
        m_previousSink = Console::SetSink([this](ConsoleSeverity, const std::string& line) { lines.push_back(line); });
        Engine::GameObject* holder = Engine::GameObject::Create("ObjectPool");
        pool = holder->AddComponent<ObjectPoolManager>();
    }
    ~PoolFixture() override { Console::SetSink(std::move(m_previousSink)); }

    // True when some captured line contains `text`.
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    int CountLogged(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    void Frames(int n, double dt = 1.0 / 60.0) { app.RunFrames(n, dt); }

    Engine::Application app;
    ObjectPoolManager* pool = nullptr;
    std::vector<std::string> lines;

private:
    Console::Sink m_previousSink;
};

}  // namespace PoolTest
