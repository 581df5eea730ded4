// Separate launches of the executable: ids never repeat between runs, and only --seed repeats
// where things land.
#include <gtest/gtest.h>

#include <set>

#include "GameProcess.h"
#include "ShopTestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kOpenComputer = kTapComputerLines + "wait 0.25\n";

// With the computer open: raises the first card's (Cola) amount by `amount`, puts `lines` lines
// of it in the basket, orders and waits for the deliveries.
std::string OrderScript(int amount, int lines) {
  std::string s;
  for (int i = 0; i < amount; ++i) s += "press Plus\n";
  for (int i = 0; i < lines; ++i) s += "press BasketOrder\n";
  return s + "press BasketButton\npress OrderItem\nwait " + std::to_string(lines) + "\n";
}

void WriteReturningShop(const fs::path& saves) {
  WriteSave(saves, [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("Balance", 500.0f);
  });
}

nlohmann::json LastState(const GameResult& r) {
  const size_t end = r.out.find_last_not_of('\n');
  const size_t start = end == std::string::npos ? std::string::npos : r.out.rfind('\n', end);
  return nlohmann::json::parse(r.out.substr(start == std::string::npos ? 0 : start + 1), nullptr, false);
}

}  // namespace

// As a user runs it, unseeded or on one seed: each launch's box is saved under an id of its own.
// (tests/stock/RunsOnOneSaveTest.cpp lines the runs' random draws up so that ids drawn from the
// seeded source would repeat.)
TEST_F(ScriptRun, BoxesDeliveredByTwoRunsOnOneSaveBothComeBackWithTheirOwnItems) {
  struct Launch {
    const char* what;
    std::vector<std::string> seed;
  };
  for (const Launch& l : {Launch{"unseeded", {}}, Launch{"both --seed 5", {"--seed", "5"}}}) {
    SCOPED_TRACE(l.what);
    const fs::path saves = dir_ / ("saves " + std::string(l.what));
    WriteReturningShop(saves);
    std::vector<std::string> args = {"--save-dir", saves.string()};
    args.insert(args.end(), l.seed.begin(), l.seed.end());
    std::set<std::string> delivered;
    for (int amount : {3, 2}) {
      std::vector<std::string> run = {"--script", Script(kOpenComputer + OrderScript(amount, 1) + "state\n").string()};
      run.insert(run.end(), args.begin(), args.end());
      const GameResult r = RunCornershop(run, dir_);
      ASSERT_EQ(r.code, 0) << r.err;
      const nlohmann::json boxes = LastState(r)["boxes"];
      ASSERT_FALSE(boxes.empty()) << r.out;
      delivered.insert(boxes.back()["id"].get<std::string>());
    }
    EXPECT_EQ(delivered.size(), 2u) << "the runs gave their boxes one id";
    std::vector<std::string> run = {"--script", Script("wait 0.5\nstate\n").string()};  // boxes fill 0.1 s in
    run.insert(run.end(), args.begin(), args.end());
    const GameResult back = RunCornershop(run, dir_);
    ASSERT_EQ(back.code, 0) << back.err;
    std::multiset<int> units;
    std::set<std::string> ids;
    const nlohmann::json state = LastState(back);
    for (const nlohmann::json& b : state["boxes"]) {
      EXPECT_EQ(b["item"], "Cola");
      units.insert(b["units"].get<int>());
      ids.insert(b["id"].get<std::string>());
    }
    EXPECT_EQ(units, (std::multiset<int>{2, 3})) << back.out;
    EXPECT_EQ(ids, delivered);
  }
}

// Deliveries go to the first free spot, so what is left to chance (fixtures at load, customers
// later) draws from the run's random source: unseeded runs draw apart, a seed repeats them.
TEST(RunSeeds, UnseededRunsDrawApartTheSameSeedRepeats) {
  const auto draws = [](std::optional<uint64_t> seed) {
    HarnessOptions o = ReturningPlayer();
    o.seed = seed;
    Harness h(o);
    EXPECT_TRUE(h.Start());
    std::vector<uint64_t> out;
    for (int i = 0; i < 4; ++i) out.push_back(eng::E().random.NextBits());
    return out;
  };
  EXPECT_NE(draws(std::nullopt), draws(std::nullopt));
  EXPECT_EQ(draws(4), draws(4));
}
