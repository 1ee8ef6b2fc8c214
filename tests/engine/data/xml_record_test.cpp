/*
 * Checks that numbers and records survive the way to text and back. Floats go through FloatText
 * and ParseFloatText, which gives an empty optional for text it does not accept. Documents are
 * built from root(), written with Text() and parsed again under the root name the caller expects.
 * Malformed text or another root fails the parse, while a bad or missing value shows up only when
 * that value is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/data/float_text.h"
#include "engine/data/xml_record.h"

namespace eng {
namespace {

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Whichever notation is shorter wins: 1000 stays plain, since 1e+03 is longer, but 1e10 is
    // written 1e+10.
    for (const Case c : {Case{12.5f, "12.5"}, Case{1000.0f, "1000"}, Case{0.1f, "0.1"}, Case{0.0f, "0"},
                         Case{-2.75f, "-2.75"}, Case{1e10f, "1e+10"}, Case{123456.79f, "123456.79"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatText(c.value), c.text);
        EXPECT_EQ(ParseFloatText(c.text), c.value);
    }
    // Every float of a spread comes back bit for bit.
    for (float v = 1e-7f; v < 1e7f; v *= 1.37f) {
        // The loop multiplies by 1.37 from 1e-7 up to 1e7, about a hundred values with uneven
        // digits.
        const auto back = ParseFloatText(FloatText(v));
        ASSERT_TRUE(back) << FloatText(v);
        EXPECT_EQ(*back, v);
    }
    EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(FloatText(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(FloatText(std::nanf("")), "NaN");
    // NaN is unequal even to itself, so a plain comparison could not pass here.
    EXPECT_TRUE(std::isnan(*ParseFloatText("NaN")));
}

TEST(FloatText, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(ParseFloatText("  +3.5\n"), 3.5f);
    EXPECT_EQ(ParseFloatText("-INF"), -std::numeric_limits<float>::infinity());
    // Near misses: a unit or comma after a number, the wrong case for INF and NaN, a sign with no
    // digits, and 1e99, which is beyond the range of a float.
    for (const char* bad : {"", " ", "12.5m", "1,5", "inf", "nan", "-nan", "+", "-", "e5", "0x10", "1e99", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseFloatText(bad));
    }
}

TEST(XmlDocument, WritesADeclaredIndentedRecordWithTheSchemaPrefixes) {
    XmlDocument doc("Score");
    doc.root().AddFloat("amount", 12.5f);
    XmlNode list = doc.root().AddChild("Items");
    // The node is a handle into the document: what is added through it appears in doc.Text().
    list.AddText("string", "a<b&c");
    const std::string text = doc.Text();
    // With a start position of 0, rfind matches at the very beginning or not at all.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos);
    EXPECT_NE(text.find("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos);
    EXPECT_NE(text.find("\n  <amount>12.5</amount>"), std::string::npos) << text;
    EXPECT_NE(text.find("a&lt;b&amp;c"), std::string::npos);

    const auto back = XmlDocument::Parse(text, "Score");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->root().Float("amount"), 12.5f);
    ASSERT_EQ(back->root().Children("Items").size(), 1u);
    EXPECT_EQ(back->root().Children("Items")[0].Text("string"), "a<b&c");
}

TEST(XmlDocument, ReadsAByteOrderMarkAnyDeclarationAndWhitespace) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& text :
         {bom + "<?xml version=\"1.0\"?><Score><amount>3</amount></Score>",
          std::string("<Score xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n\t <amount> 7 </amount>\r\n</Score>"),
          std::string("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Score>\n<amount>0</amount></Score>")}) {
        // The last text declares utf-16 but is made of single-byte characters, so the declared
        // encoding must not decide how it is read.
        SCOPED_TRACE(text);
        const auto doc = XmlDocument::Parse(text, "Score");
        ASSERT_TRUE(doc);
        // Tests that a value is present, not that it is nonzero; the amount of 0 passes too.
        EXPECT_TRUE(doc->root().Float("amount"));
    }
}

TEST(XmlDocument, SaysWhatWentWrongAndOnWhichLine) {
    struct Case {
        std::string text;
        const char* says;
    };
    // The second text is well formed and fails only on its root name, so its message names the
    // element found rather than a line.
    for (const Case& c : {Case{"<Score>\n<amount>1</amount>\n</Scor>", "line 3"},
                          Case{"\n\n<EconomyData><FM>1</FM></EconomyData>", "root element <EconomyData>"},
                          Case{"", "line 1"}, Case{"just text", "line 1"}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(c.text, "Score", &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    const auto doc = XmlDocument::Parse("<Score>\n\n<amount>x</amount></Score>", "Score");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->root().Float("amount")) << "not a number";
    EXPECT_FALSE(doc->root().Text("missing"));
    EXPECT_EQ(doc->root().Children("amount")[0].line(), 3);
}

}  // namespace
}  // namespace eng
