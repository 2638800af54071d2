#include "engine/transition/TransitionPageTurn.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kColumns = 32;
constexpr int kRows = 24;
// Radius of the curl, and how much further the fold runs at the top than at
// the bottom, in window widths.
constexpr float kRadius = 0.16f;
constexpr float kSlant = 0.25f;

// A point of the page after curling, and how far around the curl it is (0 flat, pi rolled over).
struct Curled {
    Point at;
    float turn;
};

// The page is flat left of the fold line and wraps around a cylinder of the
// given radius to its right; past half a turn it lies flat again, face down.
Curled curl(const Point& p, float fold, float radius) {
    const float beyond = p.x - fold;
    if (beyond <= 0.0f) return {p, 0.0f};
    const float turn = beyond / radius;
    if (turn <= kPi) return {Point(fold + radius * std::sin(turn), p.y), turn};
    return {Point(fold - (beyond - kPi * radius), p.y), kPi};
}

struct Cell {
    float turn;
    detail::MappedVertex corners[6];
};

}  // namespace

void TransitionPageTurn::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    visitScene(_inScene, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha);
    if (!_page.capture(renderer, _outScene, nodeToWorld)) {
        drawCut(renderer, nodeToWorld, parentAlpha);
        return;
    }
    const Size win = winSize();
    const float radius = kRadius * win.width;
    const float slant = kSlant * win.width;
    // The fold at the bottom edge runs from the right edge to where even the top has rolled off the left.
    const float t = easeInOut(progress());
    const float start = win.width;
    const float end = -radius - slant - 1.0f;
    const float foldBottom = start + (end - start) * t;

    std::vector<Curled> grid(static_cast<size_t>((kColumns + 1) * (kRows + 1)));
    for (int row = 0; row <= kRows; ++row) {
        const float y = win.height * row / kRows;
        const float fold = foldBottom + slant * (y / win.height);
        for (int col = 0; col <= kColumns; ++col) {
            grid[static_cast<size_t>(row * (kColumns + 1) + col)] =
                curl(Point(win.width * col / kColumns, y), fold, radius);
        }
    }

    const uint8_t alpha = static_cast<uint8_t>(255.0f * parentAlpha);
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(kColumns * kRows));
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const size_t i00 = static_cast<size_t>(row * (kColumns + 1) + col);
            const size_t idx[4] = {i00, i00 + 1, i00 + kColumns + 1, i00 + kColumns + 2};
            const float turn = (grid[idx[0]].turn + grid[idx[1]].turn + grid[idx[2]].turn + grid[idx[3]].turn) * 0.25f;
            // Light falls from above: the page darkens as it bends away and is
            // brightest where its back faces up.
            const float light = 0.65f + 0.35f * std::fabs(std::cos(turn));
            const uint8_t shade = static_cast<uint8_t>(255.0f * std::clamp(light, 0.0f, 1.0f));
            const Color4B tint(shade, shade, shade, alpha);
            Point from[4], to[4];
            for (int k = 0; k < 4; ++k) {
                from[k] = Point(win.width * (col + (k & 1)) / kColumns, win.height * (row + (k >> 1)) / kRows);
                to[k] = grid[idx[k]].at;
            }
            cells.push_back({turn,
                             {{to[0], from[0], tint},
                              {to[1], from[1], tint},
                              {to[2], from[2], tint},
                              {to[2], from[2], tint},
                              {to[1], from[1], tint},
                              {to[3], from[3], tint}}});
        }
    }
    // Farther round the curl is higher above the table: draw those last.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.turn < b.turn; });
    const auto back = std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return c.turn > kPi * 0.5f; });

    std::vector<detail::MappedVertex> face;
    for (auto it = cells.begin(); it != back; ++it) face.insert(face.end(), it->corners, it->corners + 6);
    _page.drawMapped(renderer, face);

    // The back is blank paper with the print showing faintly through, mirrored.
    std::vector<Vertex> paper;
    std::vector<detail::MappedVertex> print;
    for (auto it = back; it != cells.end(); ++it) {
        for (const detail::MappedVertex& corner : it->corners) {
            const uint8_t grey = static_cast<uint8_t>(corner.color.r * 0.9f);
            paper.push_back(Vertex{corner.to.x, corner.to.y, Color4B(grey, grey, grey, alpha), 0.0f, 0.0f});
            print.push_back({corner.to, corner.from, Color4B(255, 255, 255, static_cast<uint8_t>(alpha * 0.3f))});
        }
    }
    renderer->drawTriangles(nullptr, paper.data(), paper.size());
    _page.drawMapped(renderer, print);
}

}  // namespace engine
