#pragma once
// Where a frame's main-thread time goes, in four shares: the physics steps
// (the physics system's step and its contact reports), the canvas (will-
// render, rebuild and its drawing over the cameras), the rest of rendering
// (the cameras' drawing and the present) and the entities (everything
// else: updates, routines, animation, late updates, destroys). Two probe
// systems stand first and last in the frame's hooks; the canvas drawing is
// timed by a wrapper that stands in for the canvas overlay.
#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/ui/CanvasBatcher.h"

namespace Vitrel::Bench {

class FrameTimeline {
public:
    using Clock = std::chrono::steady_clock;

    struct Shares {
        double physics = 0, entities = 0, canvas = 0, rendering = 0;
    };

    void Attach(Engine::Application& app, Engine::RenderSystem& render) {
        m_app = &app;
        m_render = &render;
        app.AddFrameSystem(&m_first, INT_MIN);
        app.AddFrameSystem(&m_last, INT_MAX);
        render.RemoveOverlay(&Engine::CanvasBatcher::instance());
        render.AddOverlay(&m_canvasDraw);
    }
    ~FrameTimeline() {
        if (!m_app) return;
        m_app->RemoveFrameSystem(&m_first);
        m_app->RemoveFrameSystem(&m_last);
        m_render->RemoveOverlay(&m_canvasDraw);
        m_render->AddOverlay(&Engine::CanvasBatcher::instance());
    }

    // Off, the canvases are rebuilt as usual but not drawn.
    void SetDrawCanvas(bool draw) { m_drawCanvas = draw; }

    // One frame, timed; its shares add to the running totals.
    void Frame(double dt) {
        m_frame = {};
        const auto start = Clock::now();
        m_app->Frame(dt);
        const double total = Seconds(Clock::now() - start);
        m_frames.push_back(total);
        m_sum.physics += m_frame.physics;
        m_sum.canvas += m_frame.canvas;
        m_sum.rendering += m_frame.rendering;
        m_sum.entities += total - m_frame.physics - m_frame.canvas - m_frame.rendering;
    }

    double Mean() const {
        double sum = 0;
        for (double f : m_frames) sum += f;
        return m_frames.empty() ? 0 : sum / static_cast<double>(m_frames.size());
    }
    double Percentile(double p) const {
        if (m_frames.empty()) return 0;
        std::vector<double> sorted = m_frames;
        std::sort(sorted.begin(), sorted.end());
        const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
        return sorted[i];
    }
    // The totals as fractions of the frames' time.
    Shares Fractions() const {
        const double all = m_sum.physics + m_sum.entities + m_sum.canvas + m_sum.rendering;
        if (all <= 0) return {};
        return {m_sum.physics / all, m_sum.entities / all, m_sum.canvas / all, m_sum.rendering / all};
    }
    int FrameCount() const { return static_cast<int>(m_frames.size()); }

private:
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

    // Stands first (or last) in every hook and notes when it ran.
    struct Probe final : Engine::IFrameSystem {
        FrameTimeline* owner;
        bool first;
        Probe(FrameTimeline* o, bool f) : owner(o), first(f) {}
        void FixedStep(float) override { Mark(owner->m_physicsStart, owner->m_frame.physics, false); }
        void AfterFixedStep() override { Mark(owner->m_physicsStart, owner->m_frame.physics, true); }
        void CanvasWillRender() override { Mark(owner->m_canvasStart, owner->m_frame.canvas, false); }
        void CanvasRebuild() override {
            Mark(owner->m_canvasStart, owner->m_frame.canvas, true);
            // The canvas system joins its overlay anew each frame; the wrapper draws it.
            if (!first) owner->m_render->RemoveOverlay(&Engine::CanvasBatcher::instance());
        }
        void Render() override { Mark(owner->m_renderStart, owner->m_frame.rendering, !first); }
        void EndOfFrame() override { Mark(owner->m_renderStart, owner->m_frame.rendering, !first); }
        // The first probe opens a span at its first hook; the last closes it at its second.
        void Mark(Clock::time_point& start, double& into, bool closes) {
            if (first && !closes) start = Clock::now();
            if (!first && closes) into += Seconds(Clock::now() - start);
        }
    };
    // The canvas overlay, timed; its time moves from rendering to canvas.
    struct CanvasDraw final : Engine::IRenderOverlay {
        FrameTimeline* owner;
        explicit CanvasDraw(FrameTimeline* o) : owner(o) {}
        void RenderOverlay(Engine::RenderSystem& system) override {
            if (!owner->m_drawCanvas) return;
            const auto start = Clock::now();
            Engine::CanvasBatcher::instance().RenderOverlay(system);
            const double spent = Seconds(Clock::now() - start);
            owner->m_frame.canvas += spent;
            owner->m_frame.rendering -= spent;
        }
    };

    Engine::Application* m_app = nullptr;
    Engine::RenderSystem* m_render = nullptr;
    Probe m_first{this, true};
    Probe m_last{this, false};
    CanvasDraw m_canvasDraw{this};
    Clock::time_point m_physicsStart, m_canvasStart, m_renderStart;
    Shares m_frame, m_sum;
    std::vector<double> m_frames;
    bool m_drawCanvas = true;
};

}  // namespace Vitrel::Bench
