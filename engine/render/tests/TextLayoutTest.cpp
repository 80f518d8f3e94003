#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Letters, digits and "^" 8 wide, "A" and "V" with bearings, a 4-wide space, CJK glyphs 16 wide.
class TextLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_font.Init("test", "", 0, 16.0f);
        for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789^"))
            m_font.AddSymbol(8.0f, std::string(1, c), rect{}, 0.0f, 8.0f);
        m_font.AddSymbol(10.0f, "A", rect{}, 1.0f, 11.0f);
        m_font.AddSymbol(9.0f, "V", rect{}, -1.0f, 10.0f);
        m_font.AddSymbol(0.0f, " ", rect{}, 0.0f, 4.0f);
        for (const char* cjk : {"\xE6\x97\xA5", "\xE6\x9C\xAC", "\xE8\xAA\x9E"})
            m_font.AddSymbol(16.0f, cjk, rect{}, 0.0f, 16.0f);
    }

    std::vector<std::string> Words(float maxWidth, const std::string& text)
    {
        m_lines.clear();
        m_rects.clear();
        m_overall = WrapTextWords(&m_font, maxWidth, text, m_lines, m_rects);
        return m_lines;
    }
    std::vector<std::string> Chars(float maxWidth, const std::string& text)
    {
        m_lines.clear();
        m_rects.clear();
        m_overall = WrapTextChars(&m_font, maxWidth, text, m_lines, m_rects);
        return m_lines;
    }

    vgk::cFont m_font;
    std::vector<std::string> m_lines;
    std::vector<rect> m_rects;
    rect m_overall;
};

using Lines = std::vector<std::string>;

TEST_F(TextLayoutTest, MeasureText)
{
    m_font.SetTransform(1.0f, 1.0f, 1.0f);
    // A: left 1, right 11, pen 1 + 11 - 1 + 1 = 12; V: left 11, right 20.
    const rect av = MeasureText(&m_font, "AV", true);
    EXPECT_EQ(av.x, 1.0f);
    EXPECT_EQ(av.w, 19.0f);
    EXPECT_EQ(av.h, 16.0f);

    const rect empty = MeasureText(&m_font, "", true);
    EXPECT_EQ(empty.w, 0.0f);
    EXPECT_EQ(empty.h, 16.0f);

    const rect none = MeasureText(nullptr, "abc", true);
    EXPECT_EQ(none.w, 0.0f);
    EXPECT_EQ(none.h, 0.0f);

    // Skipped codes cost nothing; unskipped, each of their characters is a glyph.
    EXPECT_EQ(MeasureText(&m_font, "a^4b^^c^FF0000FFd", true).w, MeasureText(&m_font, "abcd", true).w);
    EXPECT_EQ(MeasureText(&m_font, "a^4b", false).w, MeasureText(&m_font, "abcd", true).w);
    // A "^" that starts no code is passed over, never measured.
    EXPECT_EQ(MeasureText(&m_font, "a^xb", true).w, MeasureText(&m_font, "axb", true).w);
    // Above 0xFFFF is ignored.
    EXPECT_EQ(MeasureText(&m_font, "a\xF0\x9F\x98\x80" "b", true).w, MeasureText(&m_font, "ab", true).w);

    EXPECT_EQ(MeasureTextPlusChar(&m_font, "ab", 'c').w, MeasureText(&m_font, "abc", true).w);
    EXPECT_EQ(MeasureWords(&m_font, "", "ab").w, 17.0f);
    EXPECT_EQ(MeasureWords(&m_font, "ab", "cd").w, MeasureText(&m_font, "ab cd", true).w);
}

TEST_F(TextLayoutTest, WrapWords)
{
    m_font.SetTransform(0.0f, 1.0f, 1.0f);
    struct sCase
    {
        float maxWidth;
        const char* text;
        Lines lines;
    } cases[] = {
        {100.0f, "a\n\nb", {"a", "", "b"}},
        {100.0f, "ab cd", {"ab cd"}},
        // "ab cd" and "cd ef" are 36 wide.
        {35.0f, "ab cd ef", {"ab", "cd", "ef"}},
        {36.0f, "ab cd ef", {"ab cd", "ef"}},
        // Every word is wider than the limit: the first line is empty.
        {5.0f, "ab cd", {"", "ab", "cd"}},
        {100.0f, "a  b", {"a  b"}},
        {100.0f, "^4ab ^^cd", {"^4ab ^^cd"}},
        {100.0f, "", {}},
        {100.0f, "ab\n", {"ab"}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Words(c.maxWidth, c.text), c.lines) << c.text << " at " << c.maxWidth;

    Words(36.0f, "ab cd ef");
    ASSERT_EQ(m_rects.size(), 2u);
    EXPECT_EQ(m_rects[0].w, 36.0f);
    EXPECT_EQ(m_rects[1].w, 16.0f);
    EXPECT_EQ(m_overall.w, 36.0f);
    EXPECT_EQ(m_overall.h, 32.0f);
}

TEST_F(TextLayoutTest, WrapChars)
{
    m_font.SetTransform(0.0f, 1.0f, 1.0f);
    const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    EXPECT_EQ(Chars(40.0f, nihongo), (Lines{"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E"}));
    EXPECT_EQ(m_overall.w, 32.0f);
    EXPECT_EQ(m_overall.h, 32.0f);
    // The colour code stays in the line where it appears and costs no width.
    EXPECT_EQ(Chars(16.0f, "ab^4cd"), (Lines{"ab^4", "cd"}));
    EXPECT_EQ(Chars(24.0f, "ab^4cd"), (Lines{"ab^4c", "d"}));
    EXPECT_EQ(Chars(100.0f, "ab\ncd"), (Lines{"ab", "cd"}));
    EXPECT_EQ(Chars(4.0f, "ab"), (Lines{"", "a", "b"}));
}

} // namespace
