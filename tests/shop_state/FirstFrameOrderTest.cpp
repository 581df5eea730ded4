// The save loader's first frame runs before every other first-frame hook of the scene, whatever
// the order of creation, so every reader of the loaded values sees them.
#include <gtest/gtest.h>

#include "content/ShopScene.h"
#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

namespace {
class LevelReader : public eng::Behaviour<LevelReader> {
 public:
  static inline int seenLevel = -1;
  static inline bool seenLoaded = false;
  void Start() override {
    seenLevel = SaveGameData::StoreLevel;
    SaveGameData* d = SaveGameData::SaveGameGlobal.get();
    seenLoaded = d && d->loadedStuff;
  }
};
}  // namespace

TEST(FirstFrame, SaveLoaderRunsBeforeComponentsCreatedEarlier) {
  Harness h;
  WriteSave(h.saveDir(), [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("StoreLevel", 4);
  });
  eng::Engine::RegisterScene("ShopWithEarlyReader", [] {
    eng::E().CreateObject("UpgradeButton")->AddComponent<LevelReader>();  // created before the loader
    content::BuildMainShopScene();
  });
  ASSERT_TRUE(h.Start("ShopWithEarlyReader")) << h.error;
  EXPECT_EQ(LevelReader::seenLevel, 4);
  EXPECT_TRUE(LevelReader::seenLoaded);
}
