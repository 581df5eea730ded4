// The program killed at random moments of an unpack and its placement: whatever the moment, the
// save keeps the furniture box or the placed fixture, never neither and never both.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "../shop_state/GameProcess.h"
#include "../shop_state/ShopTestSupport.h"
#include "engine/core/Guid.h"

namespace {

namespace fs = std::filesystem;

// Child processes play this one script on a save folder that is rebuilt before each run, and the
// test then reads the folder itself. The first run goes to its end, proves that the script really
// turns the box into a fixture, and gives the time span from which the later kill moments are
// drawn. Each child must be finished before its save is read.
const char* const kUnpackAndPlace =
    "state\n"
    "teleport 2.8 0 2\n"
    "aim \"FurnitureBox Shelf-Single\"\n"
    "press UnpackButton\n"
    "teleport 0 0 2\n"
    "aimat 0.3 0 -1.3\n"
    "wait 0.35\n"
    "press PlaceItemButton\n"
    "wait 0.5\n"
    "state\n";

void WriteShopWithBox(const fs::path& saves, const std::string& boxId) {
  // Without this, a fixture placed by the previous run would still count in the next one.
  fs::remove_all(saves);
  WriteSave(saves, [&] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("bigBoxData", std::vector<std::string>{boxId});
    eng::SaveStore::Save(boxId + "myType", std::string("Shelf-Single"));
  });
}

struct Outcome {
  bool box = false, fixture = false;
};

Outcome ReadSave(const fs::path& saves, const std::string& boxId) {
  Outcome o;
  eng::SaveStore::CloseAll();
  eng::SaveStore::SetFolder(saves);
  const auto boxes = eng::SaveStore::LoadOr<std::vector<std::string>>("bigBoxData", {});
  o.box = std::find(boxes.begin(), boxes.end(), boxId) != boxes.end() &&
          eng::SaveStore::LoadOr<std::string>(boxId + "myType", "") == "Shelf-Single";
  // A fixture counts only with its position, rotation and kind all saved, so a half-written one
  // whose box is already gone fails as neither. The placed kind is spelled with spaces, the box's
  // without.
  for (const std::string& id : eng::SaveStore::LoadOr<std::vector<std::string>>("shelfData", {}))
    if (eng::SaveStore::KeyExists(id + "pos") && eng::SaveStore::KeyExists(id + "rot") &&
        eng::SaveStore::LoadOr<std::string>(id + "myType", "") == "Shelf - Single")
      o.fixture = true;
  eng::SaveStore::CloseAll();
  return o;
}

// Waits until the run has printed its first line (the shop has loaded); false if it ended first.
bool WaitLoaded(pid_t pid, const fs::path& dir) {
  for (int i = 0; i < 1000; ++i) {
    std::error_code ec;
    // On an error file_size returns the largest value, which is also above 0, so ec decides.
    if (fs::file_size(dir / "out.txt", ec) > 0 && !ec) return true;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace

TEST_F(ScriptRun, AKillAtAnyMomentOfAPlacementKeepsTheBoxOrTheFixture) {
  using Clock = std::chrono::steady_clock;
  const fs::path saves = dir_ / "saves";
  const std::string boxId = eng::NewGuid();
  const fs::path script = Script(kUnpackAndPlace);
  const std::vector<std::string> args = {"--script", script.string(), "--save-dir", saves.string(), "--seed", "3"};

  // One whole run: the placement lands, and tells how long the script runs after the load.
  WriteShopWithBox(saves, boxId);
  const pid_t first = StartCornershop(args, dir_);
  ASSERT_TRUE(WaitLoaded(first, dir_));
  const auto loaded = Clock::now();
  const GameResult whole = FinishCornershop(first, dir_);
  ASSERT_EQ(whole.code, 0) << whole.err;
  const double scriptSeconds = std::chrono::duration<double>(Clock::now() - loaded).count();
  const Outcome done = ReadSave(saves, boxId);
  ASSERT_TRUE(done.fixture && !done.box) << "the whole run places the fixture and uses up the box";

  std::mt19937 random(std::random_device{}());
  // The span runs a tenth past the measured time: after a 2 s script, kills fall between 0 and 2.2
  // s, some of them after the last save.
  std::uniform_real_distribution<double> moment(0.0, scriptSeconds * 1.1);
  const auto start = Clock::now();
  int runs = 0;
  // The time is checked only between runs, so one begun at 21.9 s still finishes.
  while (runs < 16 && Clock::now() - start < std::chrono::seconds(22)) {
    WriteShopWithBox(saves, boxId);
    const pid_t pid = StartCornershop(args, dir_);
    ASSERT_TRUE(WaitLoaded(pid, dir_));
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    // SIGKILL cannot be caught, so no handler or destructor of the child can tidy the save. A
    // child that has already ended keeps its pid until it is waited for.
    kill(pid, SIGKILL);
    FinishCornershop(pid, dir_);
    const Outcome o = ReadSave(saves, boxId);
    EXPECT_TRUE(o.box || o.fixture) << "run " << runs << ": the paid shelf is gone";
    EXPECT_FALSE(o.box && o.fixture) << "run " << runs << ": the shelf stands and its box is kept too";
    ++runs;
  }
  // Keeps a slow machine from passing on too few kills.
  EXPECT_GE(runs, 4);
}
