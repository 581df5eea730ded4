#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"

namespace {

TEST(Guid, NewIdsAreLowerCaseVersion4TextAndUnique) {
  eng::Engine::Reset();
  std::set<std::string> seen;
  for (int i = 0; i < 10000; ++i) {
    std::string id = eng::NewGuid();
    ASSERT_TRUE(eng::IsGuid(id)) << id;
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 10000u);
}

TEST(Guid, SeededSourceRepeatsTheIds) {
  eng::Engine::Reset().random.Seed(99);
  std::string a1 = eng::NewGuid(), a2 = eng::NewGuid();
  eng::Engine::Reset().random.Seed(99);
  EXPECT_EQ(eng::NewGuid(), a1);
  EXPECT_EQ(eng::NewGuid(), a2);
  EXPECT_NE(a1, a2);
}

TEST(Guid, IsGuidAcceptsOnlyTheLowerCaseDashedForm) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
      {"00000000-0000-0000-0000-000000000000", true},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", false},  // ids compare as text
      {"0f8fad5bd9cb469fa16570867728950e", false},
      {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},
      {"0f8fad5b-d9cb-469f-a165_70867728950e", false},
      {"0f8fad5g-d9cb-469f-a165-70867728950e", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::IsGuid(c.text), c.ok) << c.text;
}

}  // namespace
