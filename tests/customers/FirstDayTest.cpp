// A whole first day as a player plays it, by script: name the shop, order stock on the shop
// computer, place two shelvings, fill and price every bar, throw the empty boxes away, open the
// shop by its sign, serve 15 customers at the register by card and by cash, see the summary and
// start the next day; then a second program run on the same save. Balance, XP, stock and fixtures
// on the next day are what the day's events add up to, to the cent.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

#include "../shop_state/GameProcess.h"
#include "shop_state/Money.h"

namespace {

using json = nlohmann::json;

std::vector<json> States(const std::string& out) {
  std::vector<json> v;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') v.push_back(json::parse(line));
  return v;
}

money::Cents Cents(const json& dollars) { return std::llround(dollars.get<double>() * 100.0); }

int UnitsOnShelves(const json& state) {
  int n = 0;
  for (const auto& unit : state["shelves"])
    for (const auto& bar : unit["bars"])
      for (const auto& slot : bar["slots"]) n += slot["occupied"].get<bool>();
  return n;
}

constexpr money::Cents kStart = 70000;          // the new shop's credit
constexpr money::Cents kOrdered = 72 * 120;     // six boxes of 12 colas at 1.20
constexpr money::Cents kPrice = 150;            // every bar's price
constexpr money::Cents kDefault = 120;          // the cola's catalogue price

}  // namespace

TEST_F(ScriptRun, AWholeFirstDayAddsUpOnTheNextDayAndInTheNextRun) {
  const std::string saves = (dir_ / "saves").string();
  GameResult day = RunCornershop(
      {"--script", std::string(CS_TEST_DIR) + "/first_day.script", "--save-dir", saves, "--seed", "7"}, dir_);
  ASSERT_EQ(day.code, 0) << day.err;
  const auto s = States(day.out);
  ASSERT_EQ(s.size(), 4u);
  const json &stocked = s[0], &open = s[1], &summary = s[2], &next = s[3];

  // Stocked: 72 colas on 12 bars at 1.50, no box left, the order paid.
  EXPECT_EQ(Cents(stocked["balance"]), kStart - kOrdered);
  EXPECT_EQ(UnitsOnShelves(stocked), 72);
  EXPECT_TRUE(stocked["boxes"].empty());
  EXPECT_FALSE(stocked["shopOpen"].get<bool>());
  EXPECT_TRUE(open["shopOpen"].get<bool>());
  EXPECT_TRUE(open["sign"]["open"].get<bool>());

  // The day: 15 sales at the register, by card and by cash, each credited to the cent.
  const json& sales = summary["sales"];
  ASSERT_EQ(sales.size(), 15u);
  money::Cents takings = 0;
  int cash = 0;
  for (const auto& sale : sales) {
    takings += Cents(sale["total"]);
    cash += sale["payment"] == "cash";
  }
  EXPECT_GT(cash, 0);
  EXPECT_LT(cash, 15);
  ASSERT_EQ(takings % kPrice, 0);
  const int sold = int(takings / kPrice);
  EXPECT_EQ(summary["daily"]["customersServed"], 15);
  EXPECT_TRUE(summary["daily"]["summaryShown"].get<bool>());
  EXPECT_TRUE(summary["flags"]["endDayActive"].get<bool>());
  EXPECT_EQ(Cents(summary["daily"]["profit"]), sold * (kPrice - kDefault));
  EXPECT_EQ(UnitsOnShelves(summary), 72 - sold);
  EXPECT_EQ(summary["payment"]["kind"], nullptr);

  // Rent 3 % and bills 1 % of the balance at the day's end, then the 350 bonus.
  const money::Cents beforeRent = kStart - kOrdered + takings;
  const money::Cents expected = beforeRent - money::Percent(beforeRent, 3) - money::Percent(beforeRent, 1) + 35000;
  EXPECT_EQ(Cents(summary["balance"]), expected);
  EXPECT_NEAR(summary["xpFill"].get<double>(), 15 * 0.03 + 0.1, 1e-4);

  // The next day, and a second run on the same save, hold exactly that.
  GameResult again = RunCornershop({"--script", Script("wait 0.5\nstate\n").string(), "--save-dir", saves}, dir_);
  ASSERT_EQ(again.code, 0) << again.err;
  const auto later = States(again.out);
  ASSERT_EQ(later.size(), 1u);
  for (const json* d : {&next, &later[0]}) {
    EXPECT_EQ((*d)["shopName"], "Corner Deli");
    EXPECT_EQ(Cents((*d)["balance"]), expected);
    EXPECT_NEAR((*d)["xpFill"].get<double>(), 15 * 0.03 + 0.1, 1e-4);
    EXPECT_EQ(UnitsOnShelves(*d), 72 - sold);
    EXPECT_TRUE((*d)["boxes"].empty());
    ASSERT_EQ((*d)["shelves"].size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ((*d)["shelves"][i]["kind"], "Shelving - Prefab");
      EXPECT_EQ((*d)["shelves"][i]["position"], summary["shelves"][i]["position"]);
    }
    EXPECT_FALSE((*d)["shopOpen"].get<bool>()) << "every day starts closed";
    EXPECT_EQ((*d)["daily"]["customersServed"], 0);
    EXPECT_TRUE((*d)["sales"].empty());
  }
}
