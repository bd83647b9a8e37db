/*
 * Numbers devices from 1, leaving generation 0 for no device, and clears the current pointer when
 * its device dies.
 */
#include "engine/render/RenderDevice.h"

#include <atomic>

namespace Engine {

IRenderDevice* IRenderDevice::s_current = nullptr;

IRenderDevice::IRenderDevice() {
    static std::atomic<uint32_t> s_next{1};
    m_generation = s_next.fetch_add(1);
}

IRenderDevice::~IRenderDevice() {
    if (s_current == this) s_current = nullptr;
}

}  // namespace Engine
