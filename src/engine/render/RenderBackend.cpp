/*
 * Stamps each backend's set of textures from one rising counter and maps live stamps to their
 * backends, so a remembered stamp leads to its owner or to nothing.
 */
#include "engine/render/RenderBackend.h"

#include <unordered_map>

namespace engine {

namespace {

uint64_t g_lastGeneration = 0;

// Never destroyed, so that a backend living until exit can still leave it.
std::unordered_map<uint64_t, RenderBackend*>& liveGenerations() {
    static auto& live = *new std::unordered_map<uint64_t, RenderBackend*>();
    return live;
}

}  // namespace

RenderBackend::RenderBackend() : _generation(++g_lastGeneration) { liveGenerations()[_generation] = this; }

// Only the stamp goes here: the derived part is already destroyed, so the virtual
// destroyAllTextures can no longer reach it.
RenderBackend::~RenderBackend() { liveGenerations().erase(_generation); }

void RenderBackend::dropAllTextures() {
    destroyAllTextures();
    liveGenerations().erase(_generation);
    _generation = ++g_lastGeneration;
    liveGenerations()[_generation] = this;
}

RenderBackend* RenderBackend::forGeneration(uint64_t generation) {
    auto it = liveGenerations().find(generation);
    return it == liveGenerations().end() ? nullptr : it->second;
}

}  // namespace engine
