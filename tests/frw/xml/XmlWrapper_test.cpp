/*
 * Checks a wrapper around a TinyXML document: load() takes a path and reports success, after which
 * typed getters read attributes from _root. Each test writes its input files to a temporary
 * directory that is removed afterwards.
 */
#include "frw/xml/XmlWrapper.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>

namespace {

using frw::xml::XmlWrapper;

class XmlWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { _dir = testsupport::makeTempDir("fizzle-xml-"); }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::string write(const std::string& name, const std::string& text) {
        testsupport::writeFile(_dir + name, text);
        return _dir + name;
    }
    std::string _dir;
};

TEST_F(XmlWrapperTest, ReadsTypedAttributesOfTheFirstElement) {
    XmlWrapper xml;
    ASSERT_TRUE(xml.load(write("a.xml",
                               "<?xml version=\"1.0\"?><cfg speed=\"2.5\" count=\"12\" name=\"ball\" "
                               "on=\"true\" off=\"1\"/>")
                             .c_str(),
                         true));
    ASSERT_NE(xml._root, nullptr);
    EXPECT_EQ(xml._rootNode, xml._root);
    // The XML declaration comes first in the document but is passed over; the root is the first
    // element.
    EXPECT_EQ(xml._root->ValueStr(), "cfg");

    float speed = 0.0f;
    int count = 0;
    EXPECT_EQ(xml.getFloat(xml._root, "speed", &speed), TIXML_SUCCESS);
    EXPECT_EQ(xml.getInt(xml._root, "count", &count), TIXML_SUCCESS);
    EXPECT_EQ(speed, 2.5f);
    EXPECT_EQ(count, 12);
    // The number getters return TinyXML's status codes and write the output only on success, so
    // count is still 12 after the wrong type.
    EXPECT_EQ(xml.getInt(xml._root, "name", &count), TIXML_WRONG_TYPE);
    EXPECT_EQ(xml.getFloat(xml._root, "missing", &speed), TIXML_NO_ATTRIBUTE);
    EXPECT_EQ(count, 12);

    std::string text = "old";
    xml.getString(xml._root, "name", &text);
    EXPECT_EQ(text, "ball");
    xml.getString(xml._root, "missing", &text);
    // Unlike the number getters, a missing string attribute empties the output instead of keeping
    // "old".
    EXPECT_EQ(text, "");
    bool flag = false;
    xml.getBool(xml._root, "on", &flag);
    EXPECT_TRUE(flag);
    // The flag is true from the read before, so this shows that "1" is stored as false here,
    // whereas XMLHelper accepts it as true.
    xml.getBool(xml._root, "off", &flag);
    EXPECT_FALSE(flag);
}

TEST_F(XmlWrapperTest, RefusesBrokenAndMissingFiles) {
    XmlWrapper xml;
    EXPECT_FALSE(xml.load(write("broken.xml", "<cfg><open></cfg>").c_str(), false));
    EXPECT_FALSE(xml.load((_dir + "missing.xml").c_str(), false));
    // A file with only a comment is valid to look at but has no root element, so it is refused
    // too.
    EXPECT_FALSE(xml.load(write("empty.xml", "<!-- nothing -->").c_str(), false));
    EXPECT_EQ(xml._root, nullptr);
    // The same wrapper can load a good file after failed attempts.
    EXPECT_TRUE(xml.load(write("ok.xml", "<ok/>").c_str(), false));
}

}  // namespace
