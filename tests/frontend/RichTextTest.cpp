#include <gtest/gtest.h>

#include "frontend/RichText.h"

namespace fe {
namespace {

const eng::Color kBase{0.2f, 0.3f, 0.4f, 1};

std::string Plain(const std::vector<TextRun>& runs) {
  std::string s;
  for (const TextRun& r : runs) s += r.lineBreak ? "|" : "[" + r.text + "]";
  return s;
}

TEST(RichTextTest, TagsSplitRunsAndUnknownOrBrokenTagsStayAsText) {
  struct Case {
    const char* in;
    const char* runs;
  };
  const Case cases[] = {
      {"plain", "[plain]"},
      {"Pay <color=#00FF00>$12.50</color> now", "[Pay ][$12.50][ now]"},
      {"a<b>b</b>c", "[a][b][c]"},
      {"<color=#zzzzzz>x</color>", "[<color=#zzzzzz>x]"},  // bad colour: tag kept, stray close dropped
      {"<u>under</u>", "[<u>under</u>]"},
      {"1 < 2 > 0", "[1 < 2 > 0]"},
      {"open <b", "[open <b]"},
      {"line1\nline2", "[line1]|[line2]"},
      {"<size=40>Big</size>", "[Big]"},
      {"<size=-3>x", "[<size=-3>x]"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Plain(ParseRichText(c.in, kBase, 20)), c.runs) << c.in;
}

TEST(RichTextTest, StylesNestAndCloseByKind) {
  auto runs = ParseRichText("<color=red>R<b>B<size=30>S</color>s</b>z</size>", kBase, 20);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].size, 30.0f);
  EXPECT_EQ(runs[2].color, (eng::Color{1, 0, 0, 1}));
  // Closing the colour out of order keeps bold and size open.
  EXPECT_EQ(runs[3].text, "s");
  EXPECT_EQ(runs[3].color, kBase);
  EXPECT_TRUE(runs[3].bold);
  EXPECT_EQ(runs[3].size, 30.0f);
  EXPECT_EQ(runs[4].text, "z");
  EXPECT_FALSE(runs[4].bold);
  EXPECT_EQ(runs[4].size, 30.0f);
}

TEST(RichTextTest, ColourForms) {
  struct Case {
    const char* tag;
    eng::Color c;
  };
  const Case cases[] = {
      {"<color=#FF000080>", {1, 0, 0, 128 / 255.0f}},
      {"<color=#0f0>", {0, 1, 0, 1}},
      {"<color=\"#0000FF\">", {0, 0, 1, 1}},
      {"<color=yellow>", {1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    auto runs = ParseRichText(std::string(c.tag) + "x", kBase, 20);
    ASSERT_EQ(runs.size(), 1u) << c.tag;
    EXPECT_NEAR(runs[0].color.r, c.c.r, 1e-6f) << c.tag;
    EXPECT_NEAR(runs[0].color.g, c.c.g, 1e-6f) << c.tag;
    EXPECT_NEAR(runs[0].color.b, c.c.b, 1e-6f) << c.tag;
    EXPECT_NEAR(runs[0].color.a, c.c.a, 1e-6f) << c.tag;
  }
  EXPECT_EQ(StripRichText("<b>Total:</b> <color=#FFCC00>$3</color>\nok"), "Total: $3\nok");
}

}  // namespace
}  // namespace fe
