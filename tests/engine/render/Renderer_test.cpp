/*
 * Drives a Renderer over a fake backend that draws nothing and records what it is asked for, then
 * checks the recorded calls. Each test opens a frame, submits geometry in points and ends the
 * frame before looking at the backend. The checks cover how quads are merged into draw calls, how
 * the per-frame counts come out, how y is flipped, and when texture handles are made, reused and
 * freed.
 */
#include "engine/render/Renderer.h"
#include "engine/render/GraphicsFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/texture/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using graphicstest::GraphicsTest;
using graphicstest::Picture;

// Records what the renderer asks of a backend.
class RecordingBackend : public RenderBackend {
public:
    struct Call {
        TextureHandle texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    ~RecordingBackend() override { destroyAllTextures(); }
    int pixelWidth() const override { return 100; }
    int pixelHeight() const override { return 50; }
    void clear(const Color4B&) override { calls.clear(); }
    void drawGeometry(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override {
        // Copies both arrays into the record, so the checks after endFrame do not depend on
        // buffers the renderer may reuse for its next batch.
        calls.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    void present() override { ++presented; }
    std::vector<uint8_t> readPixels() const override { return {}; }
    TextureHandle createTexture(int, int, const uint8_t*) override {
        ++created;
        // The handle is the running creation count, 1 for the first texture and 2 for the second.
        // It is distinct per texture and not null, which keeps it apart from the null handle of an
        // untextured draw.
        return reinterpret_cast<TextureHandle>(static_cast<uintptr_t>(created));
    }
    void destroyTexture(TextureHandle) override { ++destroyed; }

    std::vector<Call> calls;
    int presented = 0;
    int created = 0;
    int destroyed = 0;

protected:
    // Leaves the destroyed counter alone, so that counter shows just the handles given back one by
    // one through destroyTexture.
    void destroyAllTextures() override {}
};

Vertex corner(float x, float y) { return {x, y, Color4B(), 0, 0}; }

// Submits a unit square with its left edge at x. The corners run bottom left, bottom right, top
// left, top right, the order that the index pattern 0, 1, 2, 2, 1, 3 relies on.
void quad(Renderer& renderer, Texture2D* texture, float x) {
    const Vertex corners[4] = {corner(x, 0), corner(x + 1, 0), corner(x, 1), corner(x + 1, 1)};
    renderer.drawQuad(texture, corners);
}

using RendererTest = GraphicsTest;

TEST_F(RendererTest, BatchesConsecutiveQuadsOfOneTexture) {
    RecordingBackend backend;
    Renderer renderer(&backend);
    Texture2D* a = Picture(1, 1).texture("a");
    Texture2D* b = Picture(1, 1).texture("b");

    renderer.beginFrame(Color4B());
    quad(renderer, a, 0);
    quad(renderer, a, 2);
    quad(renderer, b, 4);
    quad(renderer, nullptr, 6);
    quad(renderer, a, 8);
    renderer.endFrame();

    ASSERT_EQ(backend.calls.size(), 4u);
    EXPECT_EQ(backend.calls[0].vertices.size(), 8u);
    // The second quad repeats the pattern of the first with 4 added, because its corners follow
    // the first four in the shared vertex array.
    EXPECT_EQ(backend.calls[0].indices, (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    EXPECT_EQ(backend.calls[2].texture, nullptr);
    // Each texture is made once in the backend and reused.
    EXPECT_EQ(backend.calls[3].texture, backend.calls[0].texture);
    EXPECT_EQ(backend.created, 2);
    EXPECT_EQ(backend.presented, 1);
    // a, b, untextured, a: four calls, three changes of texture.
    EXPECT_EQ(renderer.lastFrameCounts().drawCalls, 4);
    EXPECT_EQ(renderer.lastFrameCounts().textureSwitches, 3);
    // Five unit squares.
    EXPECT_DOUBLE_EQ(renderer.lastFrameCounts().coveredPixels, 5.0);

    // The counts are the last frame's, not a running total.
    renderer.beginFrame(Color4B());
    quad(renderer, b, 0);
    quad(renderer, b, 2);
    renderer.endFrame();
    EXPECT_EQ(renderer.lastFrameCounts().drawCalls, 1);
    // The first draw of a frame is not a switch, even though the previous frame ended on another
    // texture.
    EXPECT_EQ(renderer.lastFrameCounts().textureSwitches, 0);
    EXPECT_DOUBLE_EQ(renderer.lastFrameCounts().coveredPixels, 2.0);
}

TEST_F(RendererTest, FlipsPointsToPixelsAgainstTheOutputHeight) {
    RecordingBackend backend;
    Renderer renderer(&backend);
    renderer.beginFrame(Color4B());
    // With an output height of 50, y becomes 50 - y: 0 gives 50, 50 gives 0 and 12.5 gives 37.5,
    // while x stays as it was.
    const Vertex triangle[3] = {corner(10, 0), corner(20, 50), corner(30, 12.5f)};
    renderer.drawTriangles(nullptr, triangle, 3);
    renderer.endFrame();
    ASSERT_EQ(backend.calls.size(), 1u);
    const std::vector<Vertex>& v = backend.calls[0].vertices;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].y, 50.0f);
    EXPECT_EQ(v[1].y, 0.0f);
    EXPECT_EQ(v[2].x, 30.0f);
    EXPECT_EQ(v[2].y, 37.5f);
}

TEST_F(RendererTest, MakesTexturesAgainAfterTheBackendDropsThem) {
    RecordingBackend backend;
    Renderer renderer(&backend);
    Texture2D* a = Picture(1, 1).texture("a");
    for (int frame = 0; frame < 2; ++frame) {
        renderer.beginFrame(Color4B());
        quad(renderer, a, 0);
        renderer.endFrame();
    }
    EXPECT_EQ(backend.created, 1);
    backend.dropAllTextures();
    renderer.beginFrame(Color4B());
    quad(renderer, a, 0);
    renderer.endFrame();
    EXPECT_EQ(backend.created, 2);
    // A handle of the dropped generation is not freed again.
    EXPECT_EQ(backend.destroyed, 0);
    // This handle belongs to the generation made after the drop, so releasing it does reach the
    // backend.
    a->releaseHandle();
    EXPECT_EQ(backend.destroyed, 1);
}

}  // namespace
