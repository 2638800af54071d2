/*
 * Checks the text table by feeding it XML, through read() as a string or load() by file name, and
 * then asking get() for an id under a chosen language. The table is a singleton and the current
 * language is set on the application, so both outlive a test and the fixture resets them before
 * and after each case. Cases build small tables from literal XML or from files in a sandbox, while
 * the last one loads the real package. Where get() can't tell two situations apart, the tests look
 * into _tables directly.
 */
#include "frw/text/manager.h"

#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>

namespace {

using engine::Color3B;
using frw::text::manager;

// The table empty and the language English for each case.
class TextManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearTable();
        engine::Application::setCurrentLanguage(engine::kLanguageEnglish);
        _sandbox = std::make_unique<testsupport::FileSandbox>();
    }
    void TearDown() override {
        _sandbox.reset();
        clearTable();
        // Undoes the language forced by SetUp or textIn(), which would otherwise stay in force for
        // later tests in the same process.
        engine::Application::followLocaleLanguage();
    }
    static void clearTable() {
        for (auto& table : manager::getInstance()->_tables) table.clear();
    }
    void writeTable(const std::string& name, const std::string& ids) const {
        // The name is appended as it stands, so the package root must already end in a separator
        // and a subfolder is simply part of the name.
        testsupport::writeFile(_sandbox->package() + name,
                               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texts>" + ids + "</texts>");
    }
    // The text and colour of id in one language.
    static std::string textIn(engine::LanguageType language, unsigned id, Color3B* colour = nullptr) {
        // The language stays switched after the return, so a direct get() later in the same test
        // uses the one passed last.
        engine::Application::setCurrentLanguage(language);
        return manager::getInstance()->get(id, colour);
    }

    std::unique_ptr<testsupport::FileSandbox> _sandbox;
};

const engine::LanguageType kSix[] = {engine::kLanguageEnglish, engine::kLanguageItalian, engine::kLanguageGerman,
                                     engine::kLanguageFrench,  engine::kLanguageSpanish, engine::kLanguagePortuguese};

// In id 2 the Italian element sets blue, which English and German inherit; French then sets green,
// kept by Spanish and Portuguese. Id 3 starts from black again, so nothing carries over from one
// id to the next, and its French 9,9,9 is ignored because that element has no text. In id 4 each
// component keeps its low eight bits: 256 gives 0, -1 gives 255 and 511 gives 255. In id 5 the
// missing third component is 0.
TEST_F(TextManagerTest, ColourCarriesOverToTheLanguagesReadAfterIt) {
    ASSERT_TRUE(manager::getInstance()->read(
        "<t>"
        "<id value='1' color='255,0,0'><eng text='a'/><ita text='a'/><ger text='a'/><fra text='a'/>"
        "<spa text='a'/><por text='a'/></id>"
        "<id value='2'><eng text='a'/><ita text='a' color='0,0,255'/><ger text='a'/>"
        "<fra text='a' color='0,255,0'/><spa text='a'/><por text='a'/></id>"
        "<id value='3'><eng text='a'/><ita text='a'/><ger/><fra color='9,9,9'/><spa text='a'/><por text='a'/></id>"
        "<id value='4' color='256,-1,511'><eng text='a'/></id>"
        "<id value='5' color='7'><eng text='a' color='1,2'/></id>"
        "</t>"));
    const Color3B red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), black(0, 0, 0);
    struct Case {
        unsigned id;
        Color3B colours[6];  // eng, ita, ger, fra, spa, por
    };
    // Read order ita, eng, ger, fra, spa, por; an element without text or value reads no colour.
    const Case cases[] = {
        {1, {red, red, red, red, red, red}},
        {2, {blue, blue, blue, green, green, green}},
        {3, {black, black, black, black, black, black}},
        {4, {Color3B(0, 255, 255)}},
        {5, {Color3B(1, 2, 0)}},
    };
    for (const Case& c : cases) {
        for (int language = 0; language < 6; ++language) {
            // Ids 4 and 5 define English only and list a single expected colour, so the other
            // languages are not compared.
            if (c.id >= 4 && language > 0) break;
            SCOPED_TRACE("id " + std::to_string(c.id) + " language " + std::to_string(language));
            // No case expects 11,11,11, so a get() that left the colour untouched would fail the
            // comparison.
            Color3B colour(11, 11, 11);
            textIn(kSix[language], c.id, &colour);
            EXPECT_EQ(colour, c.colours[language]);
        }
    }
}

TEST_F(TextManagerTest, ReadsTextsWithLineFeedsAndTheValueAttributeAsFallback) {
    // An element not named id is skipped with its children, so 9 stays unknown. A second eng under
    // the same id is ignored, '#' becomes a line feed, and an id without a value is stored as 0.
    ASSERT_TRUE(manager::getInstance()->read(
        "<texts><skip value='9'><eng text='no'/></skip>"
        "<id value='7'><eng text='Two#words'/><eng text='second'/><ita value='Due#parole'/><ger/>"
        "<fra text='Caf\xC3\xA9 cr\xC3\xA8me'/></id>"
        "<id><eng text='no value'/></id></texts>"));
    struct Case {
        engine::LanguageType language;
        unsigned id;
        const char* text;
    };
    const Case cases[] = {
        {engine::kLanguageEnglish, 7, "Two\nwords"},
        {engine::kLanguageItalian, 7, "Due\nparole"},
        {engine::kLanguageGerman, 7, ""},
        {engine::kLanguageFrench, 7, "Caf\xC3\xA9 cr\xC3\xA8me"},
        {engine::kLanguageEnglish, 0, "no value"},
        {engine::kLanguageEnglish, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textIn(c.language, c.id), c.text);
    }
    // get() returns an empty text both for a missing id and for an empty element, so only the
    // table shows that the bare ger was stored.
    EXPECT_EQ(manager::getInstance()->_tables[manager::kGerman].count(7), 1u);
}

TEST_F(TextManagerTest, MissingLanguageOrIdGivesEmptyTextWithoutFallback) {
    ASSERT_TRUE(manager::getInstance()->read("<t><id value='5' color='1,2,3'><eng text='Only English'/></id></t>"));
    Color3B colour(9, 9, 9);
    // On a miss the colour passed in is left as it was, hence 9,9,9 after both the missing
    // language and the missing id.
    EXPECT_EQ(textIn(engine::kLanguageGerman, 5, &colour), "");
    EXPECT_EQ(colour, Color3B(9, 9, 9));
    EXPECT_EQ(textIn(engine::kLanguageEnglish, 6, &colour), "");
    EXPECT_EQ(colour, Color3B(9, 9, 9));
    // Languages the table lacks read English.
    for (engine::LanguageType other : {engine::kLanguageRussian, engine::kLanguageJapanese, engine::kLanguageArabic}) {
        EXPECT_EQ(textIn(other, 5, &colour), "Only English");
        EXPECT_EQ(colour, Color3B(1, 2, 3));
    }
    // The loop left Arabic as the current language, so this also goes through English; a null
    // colour pointer is allowed.
    EXPECT_EQ(manager::getInstance()->get(5, nullptr), "Only English");
}

TEST_F(TextManagerTest, FirstDefinitionWinsAcrossFilesAndWithinOne) {
    writeTable("common/texts.xml", "<id value='12'><eng text='first'/></id><id value='12'><eng text='again'/></id>");
    writeTable("more.xml", "<id value='12'><eng text='second'/></id><id value='13'><eng text='new'/></id>");
    // A null name loads common/texts.xml. Loading adds to the table without replacing: 12 keeps
    // "first" against both later definitions, while 13 is still taken from more.xml.
    manager::getInstance()->load(nullptr);
    manager::getInstance()->load("more.xml");
    EXPECT_EQ(textIn(engine::kLanguageEnglish, 12), "first");
    EXPECT_EQ(textIn(engine::kLanguageEnglish, 13), "new");
}

TEST_F(TextManagerTest, UnreadableFilesAddNothingAndBrokenOnesFallBackToRes) {
    manager::getInstance()->load("missing.xml");
    testsupport::writeFile(_sandbox->package() + "broken.xml", "<texts><id value='1'>");
    EXPECT_FALSE(manager::getInstance()->read("<texts><id value='1'>"));
    for (const auto& table : manager::getInstance()->_tables) EXPECT_TRUE(table.empty());

    // The fallback is read from the working directory.
    const std::string dir = testsupport::makeTempDir("fizzle-texts-");
    testsupport::writeFile(dir + "res/texts.xml", "<t><id value='3'><eng text='from res'/></id></t>");
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The working directory belongs to the whole process, so it is put back right after the load
    // and before the result is checked.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    manager::getInstance()->load("broken.xml");
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(textIn(engine::kLanguageEnglish, 3), "from res");
}

TEST_F(TextManagerTest, PackageTableHasTheExitQuestionInSixLanguages) {
    engine::FileUtils::getInstance()->setPackageRoot(testsupport::packageDir());
    engine::FileUtils::getInstance()->setResourceDirectory("iphone");
    manager::getInstance()->load(nullptr);
    for (engine::LanguageType language : kSix) {
        SCOPED_TRACE(language);
        const std::string text = textIn(language, 8000);
        // Finding a line feed proves that the text exists in this language and that its '#' marks
        // were converted.
        EXPECT_NE(text.find('\n'), std::string::npos) << text;
        EXPECT_EQ(text.find('#'), std::string::npos) << text;
    }
}

}  // namespace
