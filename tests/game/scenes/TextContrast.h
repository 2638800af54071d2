#pragma once

#include "engine/director/Director.h"
#include "engine/label/LabelBMFont.h"
#include "engine/label/LabelTTF.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace scenetest {

// A text drawn with too little contrast against what touches it.
struct LowContrastText {
    std::string text;
    // Its pixels' bounds in layout units (320 x 480, from the top left) and the ratio measured.
    float left, top, right, bottom;
    double ratio;
    double needed;

    std::string describe() const {
        char where[160];
        std::snprintf(where, sizeof where, " at (%.0f, %.0f)-(%.0f, %.0f): contrast %.2f:1, needs %.1f:1", left, top,
                      right, bottom, ratio, needed);
        return "'" + text + "'" + where;
    }
};

// Measures every text on screen as a player sees it: each visible, opaque
// label of the running scene is drawn once more without it, so the pixels it
// changes are its own; its letters are those close to its colour, and their
// relative luminance is set against the pixels right around them (an outline,
// a shadow, a plate, or whatever lies behind). WCAG's levels: 3:1 for large
// text (bold capitals kLargeCapitals layout units tall or more), 4.5:1 for the rest.
class TextContrast {
public:
    TextContrast(engine::Renderer* renderer, int width, int height)
        : _renderer(renderer), _width(width), _height(height) {}

    std::vector<LowContrastText> check() {
        std::vector<LowContrastText> found;
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = director->getRunningScene();
        if (!_renderer || !scene) return found;
        std::vector<engine::Node*> labels;
        collect(scene, 1.0f, labels);
        if (labels.empty()) return found;
        const std::vector<uint8_t> all = draw();
        for (engine::Node* label : labels) {
            label->setVisible(false);
            const std::vector<uint8_t> without = draw();
            label->setVisible(true);
            measure(label, all, without, found);
        }
        draw();
        return found;
    }

private:
    static constexpr float kLargeCapitals = 12.0f;

    static double luminance(const uint8_t* p) {
        auto linear = [](uint8_t v) {
            const double c = v / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
    }
    static double median(std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }
    static std::string textOf(engine::Node* node) {
        if (auto* bm = dynamic_cast<engine::LabelBMFont*>(node)) return bm->getString();
        if (auto* ttf = dynamic_cast<engine::LabelTTF*>(node)) return ttf->getString();
        return {};
    }

    void collect(engine::Node* node, float alpha, std::vector<engine::Node*>& out) {
        if (!node->isVisible()) return;
        alpha *= node->getOpacity() / 255.0f;
        // A text fading in or out is not yet, or no longer, meant to be read.
        if (alpha < 0.98f) return;
        const std::string text = textOf(node);
        if (std::any_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
            out.push_back(node);
            return;
        }
        for (engine::Node* child : node->getChildren()) collect(child, alpha, out);
    }

    std::vector<uint8_t> draw() {
        engine::Director* director = engine::Director::getInstance();
        engine::Renderer* kept = director->getRenderer();
        director->setRenderer(_renderer);
        director->drawScene();
        director->setRenderer(kept);
        return _renderer->readPixels();
    }

    void measure(engine::Node* label, const std::vector<uint8_t>& all, const std::vector<uint8_t>& without,
                 std::vector<LowContrastText>& found) const {
        const size_t n = static_cast<size_t>(_width) * _height;
        if (all.size() < n * 4 || without.size() < n * 4) return;
        std::vector<uint8_t> own(n, 0);
        int x0 = _width, y0 = _height, x1 = -1, y1 = -1;
        for (size_t i = 0; i < n; ++i) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(all[i * 4 + c] - without[i * 4 + c]));
            if (d <= 40) continue;
            own[i] = 1;
            const int x = static_cast<int>(i % _width), y = static_cast<int>(i / _width);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        if (x1 < 0) return;
        // The letters: the label's own pixels nearest its colour.
        const engine::Color3B tint = label->getColor();
        std::vector<uint8_t> letter(n, 0);
        int letters = 0;
        int ly0 = _height, ly1 = -1;
        for (size_t i = 0; i < n; ++i) {
            if (!own[i]) continue;
            const int d =
                std::abs(all[i * 4] - tint.r) + std::abs(all[i * 4 + 1] - tint.g) + std::abs(all[i * 4 + 2] - tint.b);
            if (d >= 120) continue;
            letter[i] = 1;
            ++letters;
            const int y = static_cast<int>(i / _width);
            ly0 = std::min(ly0, y), ly1 = std::max(ly1, y);
        }
        if (letters < 6) return;
        std::vector<double> inside, around;
        for (int y = std::max(0, y0 - 2); y <= std::min(_height - 1, y1 + 2); ++y) {
            for (int x = std::max(0, x0 - 2); x <= std::min(_width - 1, x1 + 2); ++x) {
                const size_t i = static_cast<size_t>(y) * _width + x;
                if (letter[i]) {
                    inside.push_back(luminance(&all[i * 4]));
                    continue;
                }
                // Two pixels out: past the letters' own anti-aliased edge.
                int nearest = 3;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= _width || yy >= _height) continue;
                        if (letter[static_cast<size_t>(yy) * _width + xx])
                            nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
                    }
                }
                if (nearest == 2) around.push_back(luminance(&all[i * 4]));
            }
        }
        if (around.empty()) return;
        const double a = median(inside), b = median(around);
        const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        const std::string text = textOf(label);
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        const float unit = std::min(_width / 320.0f, _height / 480.0f);
        // Large: the letters (outline aside) as tall as the capitals of 14-point bold
        // text on a phone, whose 320 layout units span about 360 points.
        const bool large = (ly1 - ly0 + 1) / static_cast<float>(lines) / unit >= kLargeCapitals;
        const double needed = large ? 3.0 : 4.5;
        if (ratio >= needed) return;
        const float ox = (_width - 320.0f * unit) / 2.0f, oy = (_height - 480.0f * unit) / 2.0f;
        std::string shown = text.substr(0, 40);
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        found.push_back({shown, (x0 - ox) / unit, (y0 - oy) / unit, (x1 - ox) / unit, (y1 - oy) / unit, ratio, needed});
    }

    engine::Renderer* _renderer;
    int _width;
    int _height;
};

}  // namespace scenetest
