/*
 * Holds what the pop-up kinds share: making and releasing labels, and starting and testing the
 * paths that animate them. The label helpers accept null, so a pop-up whose font failed to load
 * still runs through its states and finishes.
 */
#include "game/scenes/GameGuiPopup.h"

#include "frw/res/font.h"
#include "frw/res/gui/item.h"
#include "frw/text/manager.h"

#include <string>

namespace {
constexpr float kLabelWidth = 250.0f;
constexpr float kLabelScale = 0.6f;
}  // namespace

GameGuiPopup::GameGuiPopup(frw::res::manager* guiLayer) : _layer(guiLayer), _state(0), _label(nullptr) {}

GameGuiPopup::~GameGuiPopup() { releaseLabel(_label); }

frw::res::font* GameGuiPopup::createLabel(unsigned textId, int priority) {
    frw::res::font* label = frw::res::font::create("fonts/gamepopup.fnt", frw::res::kFontAlignCenter, kLabelWidth);
    if (!label) return nullptr;
    label->setColor(engine::Color3B(255, 0, 255));
    label->scale(kLabelScale);
    // Texts of the table are shown as they are, never used as formats.
    const std::string text = frw::text::manager::getInstance()->get(textId, nullptr);
    label->text("%s", text.c_str());
    label->_priority = priority;
    label->position(160.0f, 240.0f);
    // Starting at zero opacity keeps the label unseen between show() and the first fade step.
    label->setOpacity(0);
    return label;
}

void GameGuiPopup::releaseLabel(frw::res::font* label) {
    if (!label) return;
    label->pop();
    label->release();
}

void GameGuiPopup::fade(frw::res::font* label, float alpha) {
    if (label) label->setOpacity(frw::res::gui::item::opacityOf(alpha));
}

void GameGuiPopup::scale(frw::res::font* label, float s) {
    if (label) label->scale(s);
}

// Returns a fresh path, so assigning it to a member restarts that animation from its first value.
// For example, {0, 1} over 1 s reaches 1 after 0.5 s.
frw::math::path<float> GameGuiPopup::startedPath(float total, std::initializer_list<float> values, bool loop) {
    frw::math::path<float> p(total, values);
    p._loop = loop;
    p.start();
    return p;
}

bool GameGuiPopup::finished(const frw::math::path<float>& p) {
    return p._state == frw::math::path<float>::kPathFinished;
}
