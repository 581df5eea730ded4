/*
 * Checks how marked-up label text becomes styled runs, each with its own text, colour, size, bold
 * and italic, or a line break. Most tests call ParseRichText() directly with a base colour and
 * size, which hold wherever no tag overrides them. One compares the joined runs with the UI
 * model's own tag stripper, and the last goes through LabelRuns() on a real label, where the
 * richText flag decides whether tags are read at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "frontend/RichText.h"

namespace fe {
namespace {

const eng::Color kBase{0.2f, 0.3f, 0.4f, 1};

// Flattens runs into one string so a table can show where the cuts fall: "[a][b]" is two runs and
// "|" is a line break. Styles are not shown.
std::string Plain(const std::vector<StyledRun>& runs) {
  std::string s;
  for (const StyledRun& r : runs) s += r.lineBreak ? "|" : "[" + r.text + "]";
  return s;
}

TEST(RichTextTest, TagsSplitRunsAndUnknownTagsStayAsText) {
  struct Case {
    const char* in;
    const char* runs;
  };
  // A known tag vanishes even when its value is unreadable or its size negative, but a tag of the
  // wrong form stays as text: a colour without a value, or a closing tag with one.
  const Case cases[] = {
      {"plain", "[plain]"},
      {"Pay <color=#00FF00>$12.50</color> now", "[Pay ][$12.50][ now]"},
      {"a<b>b</b>c", "[a][b][c]"},
      {"<color=#zzzzzz>x</color>", "[x]"},
      {"<u>under</u> <q>", "[under][ <q>]"},
      {"<color>x</b=1>", "[<color>x</b=1>]"},
      {"1 < 2 > 0", "[1 < 2 > 0]"},
      {"open <b", "[open <b]"},
      {"line1\nline2", "[line1]|[line2]"},
      {"<size=40>Big</size>", "[Big]"},
      {"<size=-3>x", "[x]"},
      {"<B>x</B>", "[x]"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Plain(ParseRichText(c.in, kBase, 20)), c.runs) << c.in;
}

TEST(RichTextTest, StylesNestAndCloseByKind) {
  // The runs are R, B, S, s and z. Each tag starts a new run, and each closing tag ends its own
  // kind, whatever was opened last.
  auto runs = ParseRichText("<color=red>R<b>B<size=30>S</color>s</b>z</size>", kBase, 20);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].size, 30.0f);
  EXPECT_EQ(runs[2].color, (eng::Color{1, 0, 0, 1}));
  // Closing the colour out of order keeps bold and size open.
  EXPECT_EQ(runs[3].text, "s");
  // With the only colour tag closed, the colour falls back to the base passed in.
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
  // Eight digits carry alpha, so 80 is 128/255. Three digits are doubled, so 0f0 reads as 00ff00.
  // An unreadable value gives white, not the base colour.
  const Case cases[] = {
      {"<color=#FF000080>", {1, 0, 0, 128 / 255.0f}},
      {"<color=#0f0>", {0, 1, 0, 1}},
      {"<color=\"#0000FF\">", {0, 0, 1, 1}},
      {"<color=#ZZZ>", {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    auto runs = ParseRichText(std::string(c.tag) + "x", kBase, 20);
    ASSERT_EQ(runs.size(), 1u) << c.tag;
    EXPECT_NEAR(runs[0].color.r, c.c.r, 1e-6f) << c.tag;
    EXPECT_NEAR(runs[0].color.g, c.c.g, 1e-6f) << c.tag;
    EXPECT_NEAR(runs[0].color.b, c.c.b, 1e-6f) << c.tag;
    EXPECT_NEAR(runs[0].color.a, c.c.a, 1e-6f) << c.tag;
  }
}

// The window must draw exactly the text the UI model reports (tests read DrawText()).
TEST(RichTextTest, DrawnTextMatchesTheModelsStrippedText) {
  const char* cases[] = {"<b>Total:</b> <color=#FFCC00>$3</color>", "a < b > c", "<color=#zz>x</color>y",
                         "<size=50%>p</size>", "<i><u>x</u></i><sup>2</sup>", "</b>stray", "<color=red>open",
                         "<material=2>m</material>", "x<>y", "<color='#00ff00'>q</color>"};
  for (const char* c : cases) {
    std::string drawn;
    for (const StyledRun& r : ParseRichText(c, kBase, 20)) drawn += r.text;
    EXPECT_EQ(drawn, eng::StripRichText(c)) << c;
  }
}

// A label that shows typed text draws it as it stands, in the label's own look; only a line break
// cuts it. The same label with rich text on reads its tags.
TEST(RichTextTest, PlainLabelsDrawTheirTextAsItStands) {
  eng::Engine::Reset().log.echo = false;
  eng::Text* label = eng::E().CreateObject("ShopName")->AddComponent<eng::Text>();
  label->color = kBase;
  label->fontSize = 48;
  label->richText = false;
  struct Case {
    const char* in;
    const char* runs;
  };
  const Case cases[] = {
      {"<size=900>X", "[<size=900>X]"},
      {"<color=red>Deli</color> <b>", "[<color=red>Deli</color> <b>]"},
      {"a<i>\nb", "[a<i>]|[b]"},
  };
  for (const Case& c : cases) {
    label->text = c.in;
    // If the size tag were read here, the run would be 900 high and its text just X.
    const std::vector<StyledRun> runs = LabelRuns(*label);
    EXPECT_EQ(Plain(runs), c.runs) << c.in;
    for (const StyledRun& r : runs) {
      EXPECT_EQ(r.size, 48.0f) << c.in;
      EXPECT_EQ(r.color, kBase) << c.in;
      EXPECT_FALSE(r.bold || r.italic) << c.in;
    }
  }
  // The model reports the same untouched text, with the break still inside it.
  EXPECT_EQ(label->DrawText(), "a<i>\nb");
  label->richText = true;
  label->text = "<size=900>X";
  const std::vector<StyledRun> rich = LabelRuns(*label);
  ASSERT_EQ(rich.size(), 1u);
  EXPECT_EQ(rich[0].text, "X");
  EXPECT_EQ(rich[0].size, 900.0f);
  eng::Engine::Reset();
}

}  // namespace
}  // namespace fe
