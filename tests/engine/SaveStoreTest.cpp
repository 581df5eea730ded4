/*
 * Drives the save store against real files in a temporary folder and checks what a later session
 * would find there. A test usually saves, calls CloseAll so that nothing is answered from memory,
 * then loads again or opens the file through SQLite directly. Crash tests fork a child that is
 * killed while it holds the store open, and the parent then reads what is left. Damage tests
 * rewrite the bytes of a closed file before the store opens it again. The engine's log is shared
 * by the whole test, so its error count also shows how often a fault was reported.
 */
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "FileHolder.h"
#include "engine/core/Engine.h"

namespace {

namespace fs = std::filesystem;
using eng::Color;
using eng::SaveStore;
using eng::SaveValue;
using Strings = std::vector<std::string>;

// A fresh engine (for the log) and a fresh save folder per test.
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset().log.echo = false;
    // mkdtemp needs a name that ends in six X and writes the real name over them, so the string
    // must be writable and is read back afterwards.
    std::string pattern = (fs::path(::testing::TempDir()) / "cs-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    SaveStore::SetFolder(dir_);
  }
  void TearDown() override {
    // The store goes first, so that no open connection still has files in the folder when it is
    // removed.
    SaveStore::CloseAll();
    fs::remove_all(dir_);
  }
  eng::Log& log() { return eng::Engine::Get().log; }
  // A file that does not exist reads as an empty string, not as a failure, so a test that needs
  // the file to be there must check the size as well.
  static std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // Sorted because a directory iterator gives names in no fixed order.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

// Comparing bits tells -0.0 from 0.0 and finds a NaN equal to itself; == on floats does neither.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// Equal down to the bits of every float.
bool SameBits(const SaveValue& a, const SaveValue& b) {
  // With the types known to be equal, the lambda below takes the same branch for both values, so
  // its lists always have the same length.
  if (a.index() != b.index()) return false;
  auto floats = [](const SaveValue& v) -> std::vector<uint32_t> {
    if (auto* f = std::get_if<float>(&v)) return {Bits(*f)};
    if (auto* p = std::get_if<glm::vec3>(&v)) return {Bits(p->x), Bits(p->y), Bits(p->z)};
    if (auto* q = std::get_if<glm::quat>(&v)) return {Bits(q->x), Bits(q->y), Bits(q->z), Bits(q->w)};
    if (auto* c = std::get_if<Color>(&v)) return {Bits(c->r), Bits(c->g), Bits(c->b), Bits(c->a)};
    return {};
  };
  // Without this branch the variant's own == would reject a NaN that came back intact and accept a
  // -0.0 that came back as 0.0.
  if (std::holds_alternative<float>(a) || std::holds_alternative<glm::vec3>(a) ||
      std::holds_alternative<glm::quat>(a) || std::holds_alternative<Color>(a))
    return floats(a) == floats(b);
  return a == b;
}

// A plain quiet NaN is 0x7FC00000. The extra low bits 0x1234 would be lost by a store that only
// noted that the value is not a number.
const float kNaNWithPayload = std::bit_cast<float>(0x7FC01234u);
// The exponent bits are all zero and the fraction is not, so any step that flushes such small
// numbers to zero would show.
const float kDenormal = std::bit_cast<float>(0x00000ABCu);

TEST_F(SaveStoreTest, EveryTypeRoundTripsBitExactly) {
  // The length is given because the string would otherwise end at the nul: 3 letters, the nul and
  // 6 letters make 10.
  const std::string nulInside("nul\0inside", 10);
  const std::vector<std::pair<std::string, SaveValue>> values = {
      {"s.empty", std::string()},
      {"s.quotes", std::string("say \"hi\" and 'bye' \\ done")},
      {"s.lines", std::string("first\nsecond\r\nthird\n")},
      {"s.sql", std::string("'; DROP TABLE x; --")},
      {"s.unicode", std::string("caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80")},
      {"s.nul", nulInside},
      {"b.true", true},
      {"b.false", false},
      {"i.zero", 0},
      {"i.min", INT_MIN},
      {"i.max", INT_MAX},
      {"f.almost1", 0.9999996f},
      {"f.negzero", -0.0f},
      {"f.denorm_min", std::numeric_limits<float>::denorm_min()},
      {"f.denormal", kDenormal},
      {"f.max", FLT_MAX},
      {"f.lowest", -FLT_MAX},
      {"f.large", 3.0e30f},
      {"f.tenth", 0.1f},
      {"f.inf", -std::numeric_limits<float>::infinity()},
      {"f.nan", kNaNWithPayload},
      {"v.mixed", glm::vec3(0.9999996f, -0.0f, kDenormal)},
      {"v.large", glm::vec3(FLT_MAX, -1e-38f, 12345.678f)},
      {"q.rot", glm::quat(0.70710677f, 0.0f, -0.70710677f, 1e-7f)},
      {"q.zero", glm::quat(-0.0f, 0.0f, 0.0f, -0.0f)},
      {"c.colour", Color{0.9999996f, 0.1f, kDenormal, -0.0f}},
      {"l.empty", Strings{}},
      {"l.oneEmpty", Strings{""}},
      {"l.mixed", Strings{"", "a\"b", "it's", "line\nbreak", "[\"json\",", "\xE2\x82\xAC 5", "", nulInside,
                          "'; DROP TABLE x; --"}},
  };
  for (const auto& [key, v] : values) SaveStore::Save(key, v, "types.sav");
  SaveStore::CloseAll();  // read back from the file, not from anything held in memory
  for (const auto& [key, v] : values) {
    SaveValue back;
    // Read takes the type from the stored row and not from the caller, so SameBits also proves
    // that the type came back. A missing key ends the test here, as there would be nothing to
    // compare.
    ASSERT_TRUE(SaveStore::Read(key, "types.sav", back)) << key;
    EXPECT_TRUE(SameBits(back, v)) << key;
  }
  EXPECT_EQ(Bits(SaveStore::Load<float>("f.almost1", "types.sav")), Bits(0.9999996f));
  EXPECT_EQ(SaveStore::Load<Strings>("l.mixed", "types.sav").size(), 9u);
  EXPECT_EQ(log().CountErrors(), 0u);
}

// Runs `body` in a child process that is SIGKILLed as soon as the body returns, without closing
// anything: what it saved must be on disk by then.
template <class Body>
void InAKilledChild(Body body) {
  SaveStore::CloseAll();  // a connection must not cross a fork
  // The child inherits the folder set in SetUp, so both processes work on the same files.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    body();
    // SIGKILL cannot be caught, so no exit handler and no destructor of a static object gets to
    // close the store. Destructors of the body's own locals have already run by now, which is how
    // a Batch in the body commits.
    raise(SIGKILL);
    // Reached only if the signal could not be raised. The child then ends by a normal exit, and
    // the check for SIGKILL in the parent fails.
    _exit(3);
  }
  int status = 0;
  // A failed ASSERT returns from this helper only. The calling test is marked as failed but goes
  // on with its next line.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Counts through a connection of its own, so the store's memory plays no part. Commits still in a
// -wal file beside the database are counted too. Answers -1 if the file cannot be opened or has no
// kv table, which differs from an empty table's 0.
int RowsOnDisk(const fs::path& file) {
  sqlite3* db = nullptr;
  int rows = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      rows = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  // Also called after a failed open, since SQLite usually hands out a handle even then. Finalizing
  // a null statement above does nothing.
  sqlite3_close(db);
  return rows;
}

TEST_F(SaveStoreTest, EverySaveIsOnDiskAtOnce) {
  InAKilledChild([] {
    SaveStore::Save("money", 12.5f, "shop.sav");
    SaveStore::Save("day", 3, "shop.sav");
  });
  EXPECT_EQ(RowsOnDisk(dir_ / "shop.sav"), 2);
}

TEST_F(SaveStoreTest, ABatchCommitsWholeOrNotAtAll) {
  SaveStore::Save("money", 1.0f, "shop.sav");
  InAKilledChild([] {
    SaveStore::Batch batch("shop.sav");
    SaveStore::Save("money", 701.0f, "shop.sav");
    SaveStore::Save("marker", true, "shop.sav");
    // Raised here and not left to the helper, because returning from the body would run the
    // batch's destructor and commit.
    raise(SIGKILL);  // inside the batch
  });
  // The lone key shows that marker was rolled back, and the value 1 below shows the same for the
  // overwritten money.
  EXPECT_EQ(SaveStore::GetKeys("shop.sav"), Strings{"money"});
  EXPECT_EQ(SaveStore::Load<float>("money", 0.0f, "shop.sav"), 1.0f);

  InAKilledChild([] {
    SaveStore::Batch batch("shop.sav");
    {
      SaveStore::Batch inner("shop.sav");  // nested: only the outer one commits
      SaveStore::Save("money", 701.0f, "shop.sav");
    }
    SaveStore::Save("marker", true, "shop.sav");
    SaveStore::Save("old.a", 1, "shop.sav");
    // Deletes a key saved earlier in the same uncommitted batch, so the delete must see pending
    // saves. If it did not, old.a would turn up in the key list below.
    SaveStore::DeleteKeysWithPrefix("old.", "shop.sav");
  });
  SaveStore::CloseAll();
  EXPECT_EQ(SaveStore::GetKeys("shop.sav"), (Strings{"marker", "money"}));
  EXPECT_EQ(SaveStore::Load<float>("money", 0.0f, "shop.sav"), 701.0f);
  EXPECT_EQ(log().CountErrors(), 0u);
}

TEST_F(SaveStoreTest, KeysAndValuesAreDataNeverSql) {
  const Strings keys = {"it's", "a\"b", "multi\nline", "'; DROP TABLE kv; --", "x' OR '1'='1", "100%", "_", "",
                        "caf\xC3\xA9"};
  for (size_t i = 0; i < keys.size(); ++i) SaveStore::Save(keys[i], "value of " + keys[i], "odd.sav");
  SaveStore::Save("x", std::string("'); DELETE FROM kv; --"), "odd.sav");
  SaveStore::CloseAll();

  Strings expected = keys;
  expected.push_back("x");
  // std::string compares bytes as unsigned, so the accented key sorts after the ASCII ones.
  // GetKeys has to use that same order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SaveStore::GetKeys("odd.sav"), expected);
  for (const auto& k : keys) EXPECT_EQ(SaveStore::Load<std::string>(k, "odd.sav"), "value of " + k) << k;
  EXPECT_EQ(SaveStore::Load<std::string>("x", "odd.sav"), "'); DELETE FROM kv; --");
  // Pasted between quotes into a statement, this text would read key = 'x' OR '1', which is true
  // for every row, and the key would seem to exist.
  EXPECT_FALSE(SaveStore::KeyExists("x' OR '1", "odd.sav"));
  // Pasted in the same way, this key would make the condition true for all rows and empty the
  // table. As plain data it removes one of the 10 keys and leaves 9.
  SaveStore::DeleteKey("x' OR '1'='1", "odd.sav");
  EXPECT_EQ(SaveStore::GetKeys("odd.sav").size(), expected.size() - 1);
  EXPECT_EQ(log().CountErrors(), 0u);
}

TEST_F(SaveStoreTest, MissingFileAnswersNoKeyAndIsNotCreated) {
  EXPECT_FALSE(SaveStore::FileExists("none.sav"));
  EXPECT_EQ(SaveStore::Load<int>("day", 5, "none.sav"), 5);
  EXPECT_FALSE(SaveStore::KeyExists("day", "none.sav"));
  EXPECT_TRUE(SaveStore::GetKeys("none.sav").empty());
  SaveStore::DeleteKey("day", "none.sav");
  EXPECT_TRUE(SaveStore::DeleteKeysWithPrefix("d", "none.sav").empty());
  EXPECT_EQ(log().CountErrors(), 0u);
  // Neither the reads nor the two deletes above may create a file just by asking about one.
  EXPECT_TRUE(FilesInFolder().empty());

  // Without a default a missing key is an error, answering the type's empty value.
  EXPECT_EQ(SaveStore::Load<std::string>("name", "none.sav"), "");
  EXPECT_TRUE(log().Contains("no key \"name\"", eng::LogLevel::Error));
  EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(SaveStoreTest, WrongTypeAnswersTheDefaultAndLogs) {
  SaveStore::Save("money", 3.5f, "shop.sav");
  EXPECT_EQ(SaveStore::Load<int>("money", 7, "shop.sav"), 7);
  EXPECT_TRUE(log().Contains("holds another type", eng::LogLevel::Error));
  EXPECT_EQ(SaveStore::Load<std::string>("money", "shop.sav"), "");
  // One error for each of the two mismatched loads. The stored float is not converted: the answer
  // was the default 7, not 3.
  EXPECT_EQ(log().CountErrors(), 2u);
  EXPECT_EQ(SaveStore::Load<float>("money", 0.0f, "shop.sav"), 3.5f);  // the value is untouched

  SaveStore::Save("money", std::string("now text"), "shop.sav");  // a save may change the type
  EXPECT_EQ(SaveStore::Load<std::string>("money", "shop.sav"), "now text");
  EXPECT_EQ(log().CountErrors(), 2u);
}

TEST_F(SaveStoreTest, AnUndecodableValueAnswersTheDefaultAndLogs) {
  SaveStore::Save("money", 1.5f, "shop.sav");
  SaveStore::Save("day", 2, "shop.sav");
  // The store keeps its file locked while open, so the direct SQLite update below would be refused
  // without this.
  SaveStore::CloseAll();
  // A float row cut to three bytes, as a hand-edited or damaged file might hold.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "shop.sav").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = x'000000' WHERE key = 'money'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  EXPECT_EQ(SaveStore::Load<float>("money", 9.0f, "shop.sav"), 9.0f);
  EXPECT_TRUE(log().Contains("unreadable value", eng::LogLevel::Error));
  EXPECT_EQ(SaveStore::Load<int>("day", 0, "shop.sav"), 2);  // the rest of the file still loads
  SaveStore::Save("money", 4.0f, "shop.sav");
  EXPECT_EQ(SaveStore::Load<float>("money", 0.0f, "shop.sav"), 4.0f);
  // Only the one load of the damaged row was reported. Saving over that row replaces it and needs
  // no repair first.
  EXPECT_EQ(log().CountErrors(), 1u);
}

TEST_F(SaveStoreTest, CorruptFileIsMovedAsideKeptAndAnEmptyStoreWorks) {
  // A healthy store to cut pieces from.
  for (int i = 0; i < 300; ++i) SaveStore::Save("key" + std::to_string(i), std::string(200, 'x'), "good.sav");
  // Closing moves the log into the main file, so the bytes read next are the whole store.
  SaveStore::CloseAll();
  const std::string good = ReadBytes(dir_ / "good.sav");
  // 300 values of 200 characters come to at least 60000 bytes. The cases below need more than two
  // pages of 4096 bytes, so that there is something to damage behind the first.
  ASSERT_GT(good.size(), 8192u);
  std::string garbage(4096, '\0');
  std::mt19937 gen(7);
  for (char& c : garbage) c = char(gen());
  std::string damagedPages = good;
  // Starts after the first page, so the SQLite header stays intact and the damage only shows
  // further into the file. The generator has a fixed seed, so each run damages the file in the
  // same way.
  for (size_t i = 4096; i < damagedPages.size(); ++i) damagedPages[i] = char(gen());

  // A healthy database, but without the store's kv table: being readable by SQLite is not enough
  // to be accepted as a save file.
  sqlite3* foreign = nullptr;
  const fs::path foreignPath = dir_ / "foreign.db";
  ASSERT_EQ(sqlite3_open(foreignPath.c_str(), &foreign), SQLITE_OK);
  sqlite3_exec(foreign, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('hello');", nullptr, nullptr, nullptr);
  sqlite3_close(foreign);
  const std::string foreignBytes = ReadBytes(foreignPath);
  fs::remove(foreignPath);

  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbage bytes", garbage},
      {"truncated header", good.substr(0, 50)},
      {"plain text", "money=12.50\n"},
      {"damaged pages", damagedPages},
      {"another program's database", foreignBytes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveStore::CloseAll();
    fs::remove(dir_ / "slot.sav");
    // A log left by the case before would otherwise be taken as belonging to the new slot.sav.
    for (const char* side : {"-wal", "-shm"}) fs::remove(dir_ / (std::string("slot.sav") + side));
    WriteBytes(dir_ / "slot.sav", c.bytes);
    // An earlier one moved aside is never overwritten.
    WriteBytes(dir_ / "slot.sav.corrupt-1", "kept from before");
    log().Clear();

    EXPECT_EQ(SaveStore::Load<int>("day", 9, "slot.sav"), 9);
    EXPECT_TRUE(log().Contains("slot.sav is not a valid save file", eng::LogLevel::Error));
    EXPECT_EQ(ReadBytes(dir_ / "slot.sav.corrupt-1"), "kept from before");
    // Number 1 is taken, so the file must go to number 2. The bytes are compared inside
    // EXPECT_TRUE so that a failure prints the message and not pages of binary.
    EXPECT_TRUE(ReadBytes(dir_ / "slot.sav.corrupt-2") == c.bytes) << "the file moved aside must be kept as it was";

    SaveStore::Save("day", 4, "slot.sav");
    SaveStore::CloseAll();
    EXPECT_EQ(SaveStore::Load<int>("day", 0, "slot.sav"), 4);
    EXPECT_EQ(SaveStore::GetKeys("slot.sav"), Strings{"day"});
    // The single error is the one for moving the file aside. The save, the reopening and the later
    // loads add none.
    EXPECT_EQ(log().CountErrors(), 1u);
    fs::remove(dir_ / "slot.sav.corrupt-1");
    // If this stayed, the next case would find number 2 taken and its file would not land where
    // the check looks.
    fs::remove(dir_ / "slot.sav.corrupt-2");
  }
}

TEST_F(SaveStoreTest, CorruptFileFoundByASaveKeepsTheSave) {
  WriteBytes(dir_ / "slot.sav", "not a store at all");
  // Here a save is the first call to meet the bad file, so the value must end up in the new store
  // and not be lost with the old one.
  SaveStore::Save("day", 2, "slot.sav");
  SaveStore::CloseAll();
  EXPECT_EQ(SaveStore::Load<int>("day", 0, "slot.sav"), 2);
  EXPECT_EQ(ReadBytes(dir_ / "slot.sav.corrupt-1"), "not a store at all");
}

TEST_F(SaveStoreTest, AFlippedHeaderBitNeverStopsTheShopSaving) {
  for (int i = 0; i < 20; ++i) SaveStore::Save("key" + std::to_string(i), i, "slot.sav");
  SaveStore::Save("money", 12.5f, "slot.sav");
  SaveStore::CloseAll();
  const std::string good = ReadBytes(dir_ / "slot.sav");
  // Byte 18 is the write version (above 2 SQLite only reads the file), 44 to 47 the schema format.
  for (int byte : {18, 44, 45, 46, 47}) {
    for (int bit = 0; bit < 8; ++bit) {
      SCOPED_TRACE("byte " + std::to_string(byte) + " bit " + std::to_string(bit));
      SaveStore::CloseAll();
      // Removes files moved aside in earlier rounds too, so that a corrupt-1 found below can only
      // come from this round.
      for (const auto& name : FilesInFolder()) fs::remove(dir_ / name);
      std::string damaged = good;
      // Flips a single bit. A write version of 2, for example, becomes 3 with bit 0 and 0 with bit
      // 1.
      damaged[size_t(byte)] = char(damaged[size_t(byte)] ^ (1 << bit));
      WriteBytes(dir_ / "slot.sav", damaged);
      log().Clear();

      // Kept in a variable and checked later, so that the load is the first call to meet the
      // damage and the save follows it directly.
      const int day = SaveStore::Load<int>("key7", -1, "slot.sav");
      SaveStore::Save("day", 4, "slot.sav");
      EXPECT_FALSE(SaveStore::Failing());
      SaveStore::CloseAll();
      EXPECT_EQ(SaveStore::Load<int>("day", 0, "slot.sav"), 4) << "the shop saves again";
      EXPECT_EQ(day, 7) << "the values still there are carried over";
      EXPECT_EQ(SaveStore::Load<float>("money", 0.0f, "slot.sav"), 12.5f);
      // The 20 numbered keys, money and the new day make 22, whether the file was used as it stood
      // or its values were carried over.
      EXPECT_EQ(SaveStore::GetKeys("slot.sav").size(), 22u);
      // Both outcomes are allowed. Either the file was moved aside, with an error logged and its
      // bytes kept, or SQLite could still use it and nothing was reported.
      if (fs::exists(dir_ / "slot.sav.corrupt-1")) {
        EXPECT_TRUE(ReadBytes(dir_ / "slot.sav.corrupt-1") == damaged) << "kept as found";
        for (const auto& name : FilesInFolder()) EXPECT_EQ(name.find(".read"), std::string::npos) << "the copy read is removed";
        EXPECT_TRUE(log().Contains("slot.sav is not a valid save file", eng::LogLevel::Error));
      } else {
        EXPECT_EQ(log().CountErrors(), 0u);
      }
    }
  }
}

TEST_F(SaveStoreTest, AFileMovedAsideKeepsItsLogUnreplayed) {
  for (int i = 0; i < 300; ++i) SaveStore::Save("key" + std::to_string(i), std::string(200, 'x'), "slot.sav");
  SaveStore::CloseAll();
  // Later commits still in the log, as after a kill.
  std::string db, wal;
  InAKilledChild([] {
    for (int i = 0; i < 5; ++i) SaveStore::Save("key0", std::string(200, char('a' + i)), "slot.sav");
  });
  db = ReadBytes(dir_ / "slot.sav");
  wal = ReadBytes(dir_ / "slot.sav-wal");
  // The log exists only because the child was killed; a normal close removes it. Without this
  // check two empty strings could match further down.
  ASSERT_GT(wal.size(), 0u);
  // Damage the last page, which the log does not hold.
  std::mt19937 gen(3);
  for (size_t i = db.size() - 4096; i < db.size(); ++i) db[i] = char(gen());
  WriteBytes(dir_ / "slot.sav", db);
  // This file is only an index into the log, which SQLite can rebuild, so removing it loses no
  // commit.
  fs::remove(dir_ / "slot.sav-shm");

  EXPECT_FALSE(SaveStore::KeyExists("key0", "slot.sav"));
  SaveStore::Save("day", 1, "slot.sav");
  SaveStore::CloseAll();
  EXPECT_TRUE(ReadBytes(dir_ / "slot.sav.corrupt-1") == db) << "nothing of the log was written into it";
  // SQLite finds a log by adding -wal to the database's name, so the log has to be renamed along
  // with its file for the two to stay a pair.
  EXPECT_TRUE(ReadBytes(dir_ / "slot.sav.corrupt-1-wal") == wal);
  EXPECT_EQ(SaveStore::GetKeys("slot.sav"), Strings{"day"});
}

// Another process holds the file as an open store does: its lock is taken and kept.
TEST_F(SaveStoreTest, AFileHeldByAnotherProcessIsTriedOnceAndReported) {
  SaveStore::Save("day", 2, "slot.sav");
  SaveStore::CloseAll();
  FileHolder other(dir_ / "slot.sav");
  // Without the lock in place the store would simply open the file, and the checks below would be
  // testing nothing.
  ASSERT_TRUE(other.holding());

  log().Clear();
  EXPECT_FALSE(SaveStore::Failing());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SaveStore::Load<int>("day", -1, "slot.sav"), -1);
  SaveStore::Save("day", 3, "slot.sav");
  EXPECT_FALSE(SaveStore::KeyExists("day", "slot.sav"));
  EXPECT_TRUE(SaveStore::Failing());
  // Five loads, a save and a KeyExists share one report, so after the first failed try the later
  // calls are answered without trying again.
  EXPECT_EQ(log().CountErrors(), 1u) << "one try, one report";
  EXPECT_TRUE(log().Contains("cannot read slot.sav", eng::LogLevel::Error));
  EXPECT_FALSE(fs::exists(dir_ / "slot.sav.corrupt-1")) << "a held file is no damaged file";

  other.Release();
  SaveStore::CloseAll();  // a new session tries again
  EXPECT_FALSE(SaveStore::Failing());
  // The 2 is still there: the save of 3 made while the file was held was not kept for the new
  // session.
  EXPECT_EQ(SaveStore::Load<int>("day", -1, "slot.sav"), 2);
  // While the store holds the file, no other connection can read it under the mirror.
  sqlite3* reader = nullptr;
  // Opening succeeds in spite of the lock, because SQLite does not touch the lock until the first
  // read. That is why the busy answer is expected from the query.
  ASSERT_EQ(sqlite3_open_v2((dir_ / "slot.sav").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // The low byte is the primary result code, so extended forms of the busy code match as well.
  EXPECT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM kv", nullptr, nullptr, nullptr) & 0xFF, SQLITE_BUSY);
  sqlite3_close(reader);
}

TEST_F(SaveStoreTest, CommitsOnlyAppendToTheLogAndACheckpointMovesThemIntoTheFile) {
  const fs::path wal = dir_ / "slot.sav-wal";
  for (int i = 0; i < 3000; ++i) SaveStore::Save("key" + std::to_string(i % 100), std::to_string(i) + std::string(100, 'x'), "slot.sav");
  // Far past the 1000 pages at which SQLite would checkpoint inside a commit by itself.
  EXPECT_GT(fs::file_size(wal), 1000u * 4096u);
  SaveStore::Checkpoint();
  // The file alone, without its log, now holds every key.
  fs::copy_file(dir_ / "slot.sav", dir_ / "copy.sav");
  // Counted on a copy under another name because beside slot.sav the log would be read too and
  // hide an incomplete checkpoint.
  EXPECT_EQ(RowsOnDisk(dir_ / "copy.sav"), 100);
  const auto logSize = fs::file_size(wal);
  SaveStore::Save("day", 1, "slot.sav");
  // Once everything in the log has been moved, the next commit overwrites it from the start, so
  // the size of the file does not change.
  EXPECT_EQ(fs::file_size(wal), logSize) << "the log starts over instead of growing";
  SaveStore::CloseAll();
  EXPECT_FALSE(fs::exists(wal)) << "closing checkpoints and removes the log";
  EXPECT_EQ(SaveStore::GetKeys("slot.sav").size(), 101u);
  EXPECT_EQ(log().CountErrors(), 0u);
}

// The child writes values that carry their own check, so a torn value would show.
std::string Payload(int n) { return std::to_string(n) + ":" + std::string(size_t(100 + (n * 37) % 5000), char('a' + n % 26)); }

// Rebuilds the whole text from the number before the colon and compares it. For 50 that is "50:"
// and 100 + 1850 = 1950 times the letter y, as 50 % 26 is 24. A value cut short or mixed from two
// saves cannot match. An empty number is refused first because std::stoi would throw on it.
bool IsPayload(const std::string& s) {
  size_t colon = s.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  return s == Payload(std::stoi(s.substr(0, colon)));
}

TEST_F(SaveStoreTest, KillDuringWritesLeavesAReadableStore) {
  SaveStore::CloseAll();  // a connection must not cross a fork
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that crashed
    close(ready[0]);
    for (int i = 0;; ++i) {
      SaveStore::Save("text" + std::to_string(i % 50), Payload(i), "kill.sav");
      SaveStore::Save("list" + std::to_string(i % 20), Strings{Payload(i), std::to_string(i)}, "kill.sav");
      SaveStore::Save("pos" + std::to_string(i % 10), glm::vec3(float(i), -float(i), 0.5f * float(i)), "kill.sav");
      SaveStore::Save("count", i, "kill.sav");
      // Tells the parent that rounds 0 to 50 are saved, so the checks after the kill can count on
      // a minimum of data.
      if (i == 50) {
        char c = 1;
        if (write(ready[1], &c, 1) != 1) _exit(3);
      }
      // Removes text1 and text10 to text19 every 500 rounds, so the kill may also land around a
      // delete. The loop writes them again later.
      if (i % 500 == 499) SaveStore::DeleteKeysWithPrefix("text1", "kill.sav");
    }
  }
  // A failed assertion below must not leave the child writing.
  ChildReaper reaper{child};
  // With the parent's own write end closed, the read below returns 0 if the child dies early.
  // Otherwise it would wait forever.
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  // Lets the child write on for a while, so that the kill lands at an arbitrary point among its
  // saves.
  usleep(150 * 1000);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The child has been waited for, so its process id may be given to another process and must not
  // be signalled again.
  reaper.pid = 0;
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill";

  log().Clear();
  Strings keys = SaveStore::GetKeys("kill.sav");
  // The count for round 50 was saved before the child reported, so a lower number would mean a
  // lost commit.
  EXPECT_GE(SaveStore::Load<int>("count", -1, "kill.sav"), 50);
  EXPECT_GE(keys.size(), 30u);
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    SaveValue v;
    ASSERT_TRUE(SaveStore::Read(key, "kill.sav", v));
    if (key.starts_with("text")) {
      EXPECT_TRUE(IsPayload(std::get<std::string>(v)));
    } else if (key.starts_with("list")) {
      const auto& l = std::get<Strings>(v);
      ASSERT_EQ(l.size(), 2u);
      EXPECT_TRUE(IsPayload(l[0]));
      // Both elements were made from the same round, so differing numbers would mean a list put
      // together from two saves.
      EXPECT_EQ(l[0].substr(0, l[0].find(':')), l[1]);
    } else if (key.starts_with("pos")) {
      glm::vec3 p = std::get<glm::vec3>(v);
      // Round 50, for example, saved (50, -50, 25). Negating and halving are exact for these
      // floats, so plain equality is right.
      EXPECT_EQ(p.y, -p.x);
      EXPECT_EQ(p.z, 0.5f * p.x);
    }
  }
  EXPECT_EQ(log().CountErrors(), 0u);
  for (const auto& name : FilesInFolder()) EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
}

TEST_F(SaveStoreTest, DeleteKeysWithPrefixMatchesExactPrefixesOnly) {
  // Some literals are split because a hex escape takes in all hex digits that follow: written as
  // one, the 1 or a would become part of the escape.
  const Strings keys = {"item1",     "item1.count", "item1.price", "item10.price", "item2.price", "item",
                        "item1%",    "item1_x",     "a%b",         "abc",          "a_",          "ab",
                        "\xC3\xA9" "1", "\xC3\xA9" "a", "\xC3\xAA", "\xFF\xFF", "\xFF\xFF" "z"};
  for (const auto& k : keys) SaveStore::Save(k, 1, "p.sav");

  auto remaining = [] { return SaveStore::GetKeys("p.sav"); };
  // Checks that none of the given keys is left and returns how many keys remain, so that the
  // caller can also see that nothing else went.
  auto without = [&](Strings gone) {
    Strings left = remaining();
    for (const auto& g : gone) EXPECT_EQ(std::count(left.begin(), left.end(), g), 0) << g;
    return left.size();
  };

  EXPECT_TRUE(SaveStore::DeleteKeysWithPrefix("", "p.sav").empty());
  EXPECT_TRUE(log().Contains("empty prefix", eng::LogLevel::Error));
  EXPECT_EQ(remaining().size(), keys.size());

  // item10.price stays, as the dot is part of the prefix. The deleted keys are returned in key
  // order.
  EXPECT_EQ(SaveStore::DeleteKeysWithPrefix("item1.", "p.sav"), (Strings{"item1.count", "item1.price"}));
  EXPECT_EQ(without({"item1.count", "item1.price"}), keys.size() - 2);
  // Wildcards of SQL patterns are plain characters here.
  EXPECT_EQ(SaveStore::DeleteKeysWithPrefix("a%", "p.sav"), Strings{"a%b"});
  // As an SQL pattern the underscore would match any character and take ab and abc along. Both are
  // still in the final list.
  EXPECT_EQ(SaveStore::DeleteKeysWithPrefix("a_", "p.sav"), Strings{"a_"});
  // A key equal to the prefix counts as a match, while the shorter item does not. By byte value %
  // comes before 0, and 0 before _, which gives this order.
  EXPECT_EQ(SaveStore::DeleteKeysWithPrefix("item1", "p.sav"), (Strings{"item1", "item1%", "item10.price", "item1_x"}));
  // The key ending in byte AA comes directly after all keys with this prefix, so it would be
  // caught by a range that includes its upper end.
  EXPECT_EQ(SaveStore::DeleteKeysWithPrefix("\xC3\xA9", "p.sav"), (Strings{"\xC3\xA9" "1", "\xC3\xA9" "a"}));
  // FF is the highest byte, so there is no larger last byte to end a range with. Such a prefix has
  // to run to the end of the keys.
  EXPECT_EQ(SaveStore::DeleteKeysWithPrefix("\xFF\xFF", "p.sav"), (Strings{"\xFF\xFF", "\xFF\xFF" "z"}));
  EXPECT_EQ(SaveStore::DeleteKeysWithPrefix("zzz", "p.sav"), Strings{});
  SaveStore::CloseAll();
  EXPECT_EQ(remaining(), (Strings{"ab", "abc", "item", "item2.price", "\xC3\xAA"}));
  // The error is from the empty prefix alone. A prefix that matches nothing is an ordinary result.
  EXPECT_EQ(log().CountErrors(), 1u);
}

TEST_F(SaveStoreTest, GetKeysIsACopyInKeyOrder) {
  SaveStore::Save("b", 1, "k.sav");
  SaveStore::Save("a", 2, "k.sav");
  Strings keys = SaveStore::GetKeys("k.sav");
  EXPECT_EQ(keys, (Strings{"a", "b"}));
  SaveStore::Save("c", 3, "k.sav");
  SaveStore::DeleteKey("a", "k.sav");
  EXPECT_EQ(keys, (Strings{"a", "b"}));
  keys.clear();
  EXPECT_EQ(SaveStore::GetKeys("k.sav"), (Strings{"b", "c"}));
}

TEST_F(SaveStoreTest, FilesAreNamedInsideTheFolderAndDeletedWhole) {
  SaveStore::Save("day", 1);
  EXPECT_TRUE(fs::exists(dir_ / SaveStore::DefaultFile()));
  EXPECT_EQ(SaveStore::LoadOr<int>("day", 0), 1);
  SaveStore::Save("day", 2, "other.sav");
  EXPECT_EQ(SaveStore::Load<int>("day"), 1);

  SaveStore::DeleteFile("other.sav");
  EXPECT_FALSE(SaveStore::FileExists("other.sav"));
  EXPECT_EQ(SaveStore::Load<int>("day", 0, "other.sav"), 0);
  // Files beside the default one, such as its log, share the start of its name and may stay.
  // Anything left of other.sav would fail here.
  for (const auto& name : FilesInFolder()) EXPECT_TRUE(name.starts_with(SaveStore::DefaultFile())) << name;
  EXPECT_EQ(log().CountErrors(), 0u);

  for (const char* bad : {"", "../escape.sav", "sub/dir.sav", ".."}) {
    SaveStore::Save("k", 1, bad);
    EXPECT_FALSE(SaveStore::KeyExists("k", bad));
  }
  // Four bad names with two calls each: a refused name is reported on every call.
  EXPECT_EQ(log().CountErrors(), 8u);
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.sav"));
}

TEST_F(SaveStoreTest, DefaultFolderIsTheUserDataFolder) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate the pointers from getenv. Afterwards the
  // pointers only tell whether a variable was set at all.
  std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  // An empty path brings back the default folder. It is worked out from the environment on each
  // call, as the change of HOME below shows without another SetFolder.
  SaveStore::SetFolder({});
  EXPECT_EQ(SaveStore::Folder(), fs::path("/tmp/xdg-test/cornershop"));
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/tmp/home-test", 1);
  EXPECT_EQ(SaveStore::Folder(), fs::path("/tmp/home-test/.local/share/cornershop"));
  // A variable that was not set is removed again and not left empty, so that tests run later in
  // this process see the same environment.
  oldXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
  SaveStore::SetFolder(dir_);
  EXPECT_EQ(SaveStore::Folder(), dir_);
}

}  // namespace
