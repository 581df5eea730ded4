// The font atlas starts with printable ASCII and grows by the characters texts ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/GlyphSet.h"

namespace fe {
namespace {

std::vector<ImWchar> RangesOf(GlyphSet& g) {
  std::vector<ImWchar> out;
  for (const ImWchar* r = g.Ranges(); *r; ++r) out.push_back(*r);
  return out;
}

TEST(GlyphSetTest, StartsWithPrintableAsciiAndAsksOnlyForNewCharacters) {
  GlyphSet g;
  EXPECT_EQ(RangesOf(g), (std::vector<ImWchar>{0x20, 0x7E}));
  struct Case {
    const char* text;
    bool changes;
  };
  const Case cases[] = {
      {"Corner Shop $12.50", false},
      {"Caf\xC3\xA9", true},        // e acute
      {"caf\xC3\xA9 again", false},  // already there
      {"\xE2\x82\xAC 3", true},      // euro sign, three bytes
      {"\xC3", false},               // cut short: nothing to draw
      {"line\nbreak\ttab", false},   // control characters are not drawn
  };
  for (const Case& c : cases) {
    const std::string t = c.text;
    g.Want(t.data(), t.data() + t.size());
    EXPECT_EQ(g.TakeChanged(), c.changes) << c.text;
    EXPECT_FALSE(g.TakeChanged()) << c.text;
  }
  // Neighbours merge into one range; the rest stand alone.
  const std::string d = "\xC3\xA8";  // e grave, next to e acute
  g.Want(d.data(), d.data() + d.size());
  EXPECT_EQ(RangesOf(g), (std::vector<ImWchar>{0x20, 0x7E, 0xE8, 0xE9, 0x20AC, 0x20AC}));
}

}  // namespace
}  // namespace fe
