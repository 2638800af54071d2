#include "engine/label/BMFontConfiguration.h"
#include "engine/platform/Application.h"
#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/text/manager.h"
#include "game/Achievements.h"
#include "game/scenes/GameGuiPopup.h"
#include "game/scenes/RequestReview.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/TextBaloon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The speech bubble's text is centred this far below the bubble's top edge
// and must keep clear of its rounded border.
constexpr float kBubbleTextCentre = 40.0f;
constexpr float kBubbleBorder = 8.0f;
// The pop-ups' largest pulse.
constexpr float kPopupLargestScale = 0.9f;

// The pop-ups' label as they make it.
struct PopupLabel : GameGuiPopup {
    using GameGuiPopup::createLabel;
    using GameGuiPopup::releaseLabel;
};

// A box a text must stay inside, in layout units.
struct Box {
    float width;
    float height;
};

const char* const kLanguages[] = {"en", "it", "de", "fr", "es", "pt"};

// The code points of a UTF-8 text.
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

struct Device {
    int width;
    int height;
    const char* art;
};

// Every text of the table that the game shows in a box, in the six
// languages, on both kinds of art: laid out with its font, no wider and no
// taller than its box, and no character without a glyph in that font.
class TextFitTest : public scenetest::SceneFixture, public ::testing::WithParamInterface<Device> {
protected:
    TextFitTest() {
        _windowWidth = GetParam().width;
        _windowHeight = GetParam().height;
    }
    void TearDown() override {
        engine::Application::followLocaleLanguage();
        SceneFixture::TearDown();
    }
};

TEST_P(TextFitTest, EveryShownTextFitsItsBoxAndHasItsGlyphs) {
    start();
    enter("SceneMenu");
    frw::core::scene* host = director()->_scene;
    TextBaloon bubble(false);
    ASSERT_NE(bubble._label, nullptr);
    const Box bubbleBox{bubble._baloon->size().width - 2 * kBubbleBorder, 2 * (kBubbleTextCentre - kBubbleBorder)};
    // Centred at y 100, above the answer buttons at y 270.
    const Box exitBox{304.0f, 184.0f};
    // Centred at y 150, above the answer buttons at y 350.
    const Box reviewBox{304.0f, 240.0f};
    // Between the walls of the play field.
    const Box fieldBox{280.0f, 380.0f};
    // The achievement banner's ribbon, right of the icon's window, around the title's centre.
    Achievements* achievements = Achievements::getInstance();
    ASSERT_NE(achievements, nullptr);
    ASSERT_NE(achievements->_banner, nullptr);
    const Box ribbonBox{120.0f, achievements->_banner->size().height - 14.0f};

    for (const char* language : kLanguages) {
        engine::Application::setCurrentLanguage(engine::Application::languageFromName(language));
        const auto check = [&](const char* what, unsigned id, frw::res::font* label, float scale, const Box& box) {
            SCOPED_TRACE(testing::Message() << GetParam().art << ", " << what << ", text " << id << " in " << language);
            ASSERT_NE(label, nullptr);
            const std::string text = frw::text::manager::getInstance()->get(id, nullptr);
            ASSERT_FALSE(text.empty());
            const engine::Size size = label->size();
            EXPECT_LE(size.width * scale, box.width) << text;
            EXPECT_LE(size.height * scale, box.height) << text;
            const engine::BMFontConfiguration* glyphs = label->getConfiguration();
            ASSERT_NE(glyphs, nullptr);
            for (uint32_t code : codePoints(text)) {
                if (code == '\n') continue;
                EXPECT_NE(glyphs->glyph(code), nullptr) << "U+" << std::hex << code << " in " << text;
            }
        };
        for (unsigned id : {1000u, 1001u, 1002u, 2000u, 2001u, 3000u, 4000u, 4001u, 4002u, 5000u, 5001u, 5002u}) {
            bubble.show(static_cast<int>(id), engine::Color3B::black());
            check("speech bubble", id, bubble._label, bubble._label->scale(), bubbleBox);
        }
        for (unsigned id : {9000u, 9001u, 9002u, 9003u}) {
            frw::res::font* label = PopupLabel::createLabel(id, 0);
            check("play-field pop-up", id, label, kPopupLargestScale, fieldBox);
            PopupLabel::releaseLabel(label);
        }
        {
            RequestReview review(host);
            check("review request", 10009, review._label, review._label ? review._label->scale() : 1.0f, reviewBox);
        }
        for (int id = 0; id < kAchievementCount; ++id) {
            achievements->ShowAchievement(static_cast<AchievementsID>(id), 100.0, false);
            check("achievement banner", 6000u + static_cast<unsigned>(id), achievements->_label,
                  achievements->_label->scale(), ribbonBox);
        }
        frw::res::font* exit = SceneMenu::_exitLabel;
        ASSERT_NE(exit, nullptr);
        exit->text("%s", frw::text::manager::getInstance()->get(8000, nullptr).c_str());
        check("exit question", 8000, exit, exit->scale(), exitBox);
    }
}

INSTANTIATE_TEST_SUITE_P(Art, TextFitTest,
                         ::testing::Values(Device{320, 480, "iphone"}, Device{768, 1024, "ipad"}),
                         [](const ::testing::TestParamInfo<Device>& info) { return std::string(info.param.art); });

}  // namespace
