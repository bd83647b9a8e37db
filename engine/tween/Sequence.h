#pragma once
// A tween made of others laid out on one timeline: appended one after
// another, joined to the last appended one, or inserted at a time, with
// intervals and callbacks between them. The sequence drives its members (they
// no longer advance on their own); killing it kills them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    std::shared_ptr<Sequence> Append(std::shared_ptr<Tween> tween);
    // Starts with the tween appended or inserted last.
    std::shared_ptr<Sequence> Join(std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> Insert(float atSeconds, std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> callback);
    std::shared_ptr<Sequence> InsertCallback(float atSeconds, std::function<void()> callback);

protected:
    void Render(double localTime, int loop) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::shared_ptr<Sequence> Add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback);

    std::vector<Entry> m_entries;  // in time order
    double m_lastStart = 0.0;
};

}  // namespace Engine
