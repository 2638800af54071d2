/*
 * Runs a fixed pool of number labels that are built once and reused. A call to add() goes through
 * show(), which takes the first free popup, fills its label and pushes it into the caller's layer.
 * From then on update() fades and lifts it each frame, until reset() takes the label out of the
 * layer and frees the slot. A popup without a label goes through the same cycle, showing nothing.
 */
#include "game/scenes/PopupPoints.h"

#include "engine/base/Geometry.h"
#include "frw/math/random.h"
#include "frw/res/font.h"
#include "frw/res/manager.h"
#include "frw/res/overlaybase.h"
#include "game/scenes/SceneParts.h"

namespace {

constexpr const char* kFont = "fonts/popuppoint.fnt";
constexpr float kLineWidth = 250.0f;
constexpr float kFadeRate = 1.0f;
constexpr float kBaseSpeed = 40.0f;
constexpr float kLabelScale = 1.3f;
const engine::Color3B kColour(255, 0, 255);

// Sets the label's own priority and its z-order together so that the two agree; a fraction in the
// priority is cut off.
void setPriority(frw::res::font* label, float priority) {
    label->_priority = static_cast<int>(priority);
    label->setZOrder(label->_priority);
}

// Idle and out of sight; the label leaves its layer.
void reset(PopupPoints::Popup& popup) {
    popup._active = 0;
    popup._alpha = 0.0f;
    popup._busy = false;
    if (!popup._label) return;
    popup._label->visible(false);
    popup._label->setOpacity(0);
    popup._label->pop();
}

}  // namespace

PopupPoints::PopupPoints() {
    for (Popup& popup : _popups) {
        popup._label = frw::res::font::create(kFont, frw::res::kFontAlignCenter, kLineWidth);
        if (popup._label) {
            popup._label->setColor(kColour);
            // This priority and the scale below last only until show() replaces them with the
            // caller's values.
            setPriority(popup._label, frw::res::overlaybase::kPriorityNormal + 101.0f);
            popup._label->scale(kLabelScale);
        }
        popup._fadeRate = kFadeRate;
        // The draw adds 20 to 40 to the base of 40, so a popup rises at between 60 and 80 units
        // per second.
        popup._speed = kBaseSpeed + static_cast<float>(frw::math::random::Range(20, 40));
        reset(popup);
    }
}

PopupPoints::~PopupPoints() {
    for (Popup& popup : _popups) dropPart(popup._label);
}

void PopupPoints::add(frw::res::manager* layer, int value, float x, float y, float priority, float scale) {
    show(layer, value, x, y, priority, scale);
}

void PopupPoints::add(frw::res::manager* layer, int value, float x, float y, int speed, float priority, float scale) {
    // show() leaves the speed alone, so it can be set afterwards; with every popup busy there is
    // nothing to set.
    if (Popup* popup = show(layer, value, x, y, priority, scale)) popup->_speed = static_cast<float>(speed);
}

PopupPoints::Popup* PopupPoints::show(frw::res::manager* layer, int value, float x, float y, float priority,
                                      float scale) {
    for (Popup& popup : _popups) {
        // Every popup passed on the way takes the priority, busy or not.
        if (popup._label) setPriority(popup._label, priority);
        if (popup._busy) continue;
        reset(popup);
        popup._busy = true;
        popup._active = 1;
        popup._alpha = 1.0f;
        if (popup._label) {
            popup._label->position(x, y);
            popup._label->text("%d", value);
            popup._label->visible(true);
            popup._label->setOpacity(255);
            popup._label->push(layer);
            popup._label->scale(scale);
        }
        return &popup;
    }
    return nullptr;
}

void PopupPoints::update(float dt) {
    for (Popup& popup : _popups) {
        if (!popup._active) continue;
        popup._alpha -= popup._fadeRate * dt;
        // Tested before the opacity is worked out, so a negative alpha never reaches the cast to
        // uint8_t. With steps of 0.25 s alpha goes 0.75, 0.5, 0.25, 0, and the fifth update frees
        // the popup.
        if (popup._alpha < 0.0f) {
            reset(popup);
            continue;
        }
        if (!popup._label) continue;
        const engine::Point at = popup._label->position();
        // Layout y grows downwards, so rising means subtracting.
        popup._label->position(at.x, at.y - popup._speed * dt);
        popup._label->setOpacity(static_cast<uint8_t>(popup._alpha * 255.0f));
    }
}
