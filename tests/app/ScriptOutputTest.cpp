// The script mode prints what a save holds; a save is outside input and may hold any bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "content/harness/Script.h"
#include "engine/save/SaveStore.h"

namespace fs = std::filesystem;

TEST(ScriptOutput, BytesThatAreNoTextInTheSavePrintReplacedInsteadOfStoppingTheRun) {
  const fs::path dir = fs::temp_directory_path() / ("cs_script_bytes_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  eng::SaveStore::SetFolder(dir);
  eng::SaveStore::Save("Tutorial", std::string("done"));
  eng::SaveStore::Save(std::string("note\xff"), std::string("caf\xc3"));
  eng::SaveStore::Save("prefabData", std::vector<std::string>{"box\xfe"});  // a listed box with such an id
  eng::SaveStore::CloseAll();
  eng::SaveStore::SetFolder({});

  HarnessOptions o;
  o.saveDir = dir;
  std::ostringstream out, err;
  EXPECT_EQ(RunScriptText("keys\nstate\n", o, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string keys, state;
  std::getline(lines, keys);
  std::getline(lines, state);
  EXPECT_NE(keys.find("note\xef\xbf\xbd"), std::string::npos) << keys;  // U+FFFD for the stray byte
  EXPECT_NE(state.find("box\xef\xbf\xbd"), std::string::npos) << state;
  fs::remove_all(dir);
}

// A saved shop name with bytes the name field never lets through prints as the HUD shows it:
// clean, no U+FFFD in its place.
TEST(ScriptOutput, ASavedShopNameWithBadBytesPrintsClean) {
  const fs::path dir = fs::temp_directory_path() / ("cs_script_name_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  eng::SaveStore::SetFolder(dir);
  eng::SaveStore::Save("Tutorial", false);
  eng::SaveStore::Save("ShopName", std::string("Corner\xC2\x85 \xFF" "Deli\xE2\x82"));
  eng::SaveStore::CloseAll();
  eng::SaveStore::SetFolder({});

  HarnessOptions o;
  o.saveDir = dir;
  std::ostringstream out, err;
  EXPECT_EQ(RunScriptText("text ShopName\nstate\n", o, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string text, state;
  std::getline(lines, text);
  std::getline(lines, state);
  EXPECT_EQ(nlohmann::json::parse(text), (nlohmann::json{{"name", "ShopName"}, {"text", "Corner Deli"}}));
  EXPECT_EQ(nlohmann::json::parse(state)["shopName"], "Corner Deli");
  fs::remove_all(dir);
}
