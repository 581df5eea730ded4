// A save file the game cannot write is told to the player, once a session.
#include <gtest/gtest.h>

#include <algorithm>

#include "../engine/FileHolder.h"
#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

TEST(SaveFailure, AFileHeldByAnotherProcessIsToldOnceInAToast) {
  Harness h;
  WriteSave(h.saveDir(), [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("Balance", 50.0f);
  });
  // Another copy of the game holds the file.
  FileHolder other(h.saveDir() / "SaveFile.es3");
  ASSERT_TRUE(other.holding());

  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(30);
  auto failures = [&] {
    const auto toasts = h.Toasts();
    return std::count(toasts.begin(), toasts.end(), SaveGameData::kSaveFailedToast);
  };
  EXPECT_EQ(failures(), 1);
  ASSERT_TRUE(h.Reload()) << h.error;  // the next day of the same session
  h.Frames(30);
  EXPECT_EQ(failures(), 1) << "once a session";
}

TEST(SaveFailure, ASoundStoreShowsNoToast) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(30);
  for (const std::string& t : h.Toasts()) EXPECT_NE(t, SaveGameData::kSaveFailedToast);
}
