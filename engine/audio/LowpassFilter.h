#pragma once
// A two-pole low-pass (biquad, resonance Q = 1) for one stereo signal:
// 12 dB per octave above the cutoff, so a tone a decade above it loses
// about 40 dB. Cutoffs near the top of the band bypass the filter.
#include <cmath>

namespace Engine {

class LowpassFilter {
public:
    // Recomputes the coefficients only when the cutoff or rate changed.
    void Configure(float cutoffHz, int rate, float offFraction) {
        if (cutoffHz == m_cutoff && rate == m_rate) return;
        m_cutoff = cutoffHz;
        m_rate = rate;
        m_bypass = !(cutoffHz > 0.0f) || cutoffHz >= offFraction * static_cast<float>(rate);
        if (m_bypass) {
            Reset();
            return;
        }
        const double w0 = 2.0 * M_PI * static_cast<double>(cutoffHz) / rate;
        const double alpha = std::sin(w0) / (2.0 * kQ);
        const double cosw = std::cos(w0);
        const double a0 = 1.0 + alpha;
        m_b0 = static_cast<float>((1.0 - cosw) / 2.0 / a0);
        m_b1 = static_cast<float>((1.0 - cosw) / a0);
        m_b2 = m_b0;
        m_a1 = static_cast<float>(-2.0 * cosw / a0);
        m_a2 = static_cast<float>((1.0 - alpha) / a0);
    }
    bool bypassed() const { return m_bypass; }
    void Reset() { m_z[0][0] = m_z[0][1] = m_z[1][0] = m_z[1][1] = 0.0f; }

    // Filters interleaved stereo frames in place.
    void Process(float* stereo, int frames) {
        if (m_bypass) return;
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < 2; ++c) {
                float x = stereo[2 * i + c];
                float y = m_b0 * x + m_z[c][0];
                m_z[c][0] = m_b1 * x - m_a1 * y + m_z[c][1];
                m_z[c][1] = m_b2 * x - m_a2 * y;
                stereo[2 * i + c] = y;
            }
    }

private:
    static constexpr double kQ = 1.0;
    float m_cutoff = -1.0f;
    int m_rate = 0;
    bool m_bypass = true;
    float m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    float m_z[2][2] = {};
};

}  // namespace Engine
