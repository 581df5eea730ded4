// The script mode prints what a save holds; a save is outside input and may hold any bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "content/harness/Script.h"
#include "engine/save/SaveStore.h"

namespace fs = std::filesystem;

namespace {

// Runs the script on a save folder that `fill` wrote as an earlier run would; its output lines.
std::vector<std::string> RunOnSave(const std::string& folder, const std::function<void()>& fill, const std::string& script) {
  const fs::path dir = fs::temp_directory_path() / (folder + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  eng::SaveStore::SetFolder(dir);
  fill();
  eng::SaveStore::CloseAll();
  eng::SaveStore::SetFolder({});

  HarnessOptions o;
  o.saveDir = dir;
  std::ostringstream out, err;
  EXPECT_EQ(RunScriptText(script, o, out, err), 0) << err.str();
  fs::remove_all(dir);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  lines.resize(std::max<size_t>(lines.size(), 2));
  return lines;
}

}  // namespace

TEST(ScriptOutput, BytesThatAreNoTextInTheSavePrintReplacedInsteadOfStoppingTheRun) {
  const auto lines = RunOnSave("cs_script_bytes_", [] {
    eng::SaveStore::Save("Tutorial", std::string("done"));
    eng::SaveStore::Save(std::string("note\xff"), std::string("caf\xc3"));
    eng::SaveStore::Save("prefabData", std::vector<std::string>{"box\xfe"});  // a listed box with such an id
  }, "keys\nstate\n");
  const std::string& keys = lines[0];
  const std::string& state = lines[1];
  EXPECT_NE(keys.find("note\xef\xbf\xbd"), std::string::npos) << keys;  // U+FFFD for the stray byte
  EXPECT_NE(state.find("box\xef\xbf\xbd"), std::string::npos) << state;
}

// A saved shop name with bytes the name field never lets through prints as the HUD shows it:
// clean, no U+FFFD in its place.
TEST(ScriptOutput, ASavedShopNameWithBadBytesPrintsClean) {
  const auto lines = RunOnSave("cs_script_name_", [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("ShopName", std::string("Corner\xC2\x85 \xFF" "Deli\xE2\x82"));
  }, "text ShopName\nstate\n");
  EXPECT_EQ(lines[0], R"({"name":"ShopName","text":"Corner Deli"})");
  EXPECT_NE(lines[1].find(R"("shopName":"Corner Deli")"), std::string::npos) << lines[1];
}
