#include "engine/save/SaveStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Marks our files, so that a database of some other program is not taken for a store.
constexpr int kApplicationId = 0x43534B56;

// Stored type codes. They are written to disk: never renumber them.
enum TypeCode : int { kString = 1, kBool = 2, kInt = 3, kFloat = 4, kVec3 = 5, kQuat = 6, kColor = 7, kStringList = 8 };

// ---------------------------------------------------------------- value encoding
// Floats are kept as their bit patterns, little-endian, so every value comes back bit-exact.

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string FloatsBlob(std::initializer_list<float> values) {
  std::string out;
  for (float f : values) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    PutU32(out, bits);
  }
  return out;
}

float FloatAt(const unsigned char* p) {
  uint32_t bits = GetU32(p);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

// A list of strings: count, then each string's length and bytes. Any bytes survive.
std::string ListBlob(const std::vector<std::string>& list) {
  std::string out;
  PutU32(out, uint32_t(list.size()));
  for (const auto& s : list) {
    PutU32(out, uint32_t(s.size()));
    out += s;
  }
  return out;
}

bool ParseList(const unsigned char* p, size_t n, std::vector<std::string>& out) {
  if (n < 4) return false;
  uint32_t count = GetU32(p);
  size_t at = 4;
  std::vector<std::string> list;
  for (uint32_t i = 0; i < count; ++i) {
    if (n - at < 4) return false;
    uint32_t len = GetU32(p + at);
    at += 4;
    if (n - at < len) return false;
    list.emplace_back(reinterpret_cast<const char*>(p + at), len);
    at += len;
  }
  if (at != n) return false;
  out = std::move(list);
  return true;
}

struct Encoded {
  int type;
  bool isText = false;
  bool isInt = false;
  int64_t number = 0;
  std::string bytes;
};

Encoded Encode(const SaveValue& value) {
  struct Visitor {
    Encoded operator()(const std::string& s) const { return {kString, true, false, 0, s}; }
    Encoded operator()(bool b) const { return {kBool, false, true, b ? 1 : 0, {}}; }
    Encoded operator()(int i) const { return {kInt, false, true, i, {}}; }
    Encoded operator()(float f) const { return {kFloat, false, false, 0, FloatsBlob({f})}; }
    Encoded operator()(const glm::vec3& v) const { return {kVec3, false, false, 0, FloatsBlob({v.x, v.y, v.z})}; }
    Encoded operator()(const glm::quat& q) const { return {kQuat, false, false, 0, FloatsBlob({q.x, q.y, q.z, q.w})}; }
    Encoded operator()(const Color& c) const { return {kColor, false, false, 0, FloatsBlob({c.r, c.g, c.b, c.a})}; }
    Encoded operator()(const std::vector<std::string>& l) const { return {kStringList, false, false, 0, ListBlob(l)}; }
  };
  return std::visit(Visitor{}, value);
}

// Reads column 1 of a row as a value of the given type code.
bool Decode(sqlite3_stmt* st, int type, SaveValue& out) {
  const int col = 1;
  const int storage = sqlite3_column_type(st, col);
  const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(st, col));
  const size_t n = size_t(sqlite3_column_bytes(st, col));
  auto blobOf = [&](size_t size) { return storage == SQLITE_BLOB && n == size; };
  switch (type) {
    case kString: {
      if (storage != SQLITE_TEXT) return false;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
      out = std::string(text ? text : "", size_t(sqlite3_column_bytes(st, col)));
      return true;
    }
    case kBool: {
      if (storage != SQLITE_INTEGER) return false;
      int64_t v = sqlite3_column_int64(st, col);
      if (v != 0 && v != 1) return false;
      out = v == 1;
      return true;
    }
    case kInt: {
      if (storage != SQLITE_INTEGER) return false;
      int64_t v = sqlite3_column_int64(st, col);
      if (v < INT_MIN || v > INT_MAX) return false;
      out = int(v);
      return true;
    }
    case kFloat:
      if (!blobOf(4)) return false;
      out = FloatAt(blob);
      return true;
    case kVec3:
      if (!blobOf(12)) return false;
      out = glm::vec3(FloatAt(blob), FloatAt(blob + 4), FloatAt(blob + 8));
      return true;
    case kQuat:
      if (!blobOf(16)) return false;
      // glm::quat's constructor takes w first.
      out = glm::quat(FloatAt(blob + 12), FloatAt(blob), FloatAt(blob + 4), FloatAt(blob + 8));
      return true;
    case kColor:
      if (!blobOf(16)) return false;
      out = Color{FloatAt(blob), FloatAt(blob + 4), FloatAt(blob + 8), FloatAt(blob + 12)};
      return true;
    case kStringList: {
      if (storage != SQLITE_BLOB) return false;
      std::vector<std::string> list;
      if (!ParseList(blob, n, list)) return false;
      out = std::move(list);
      return true;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------- connections

// Resets a statement and drops its bindings when a call is done with it (bound data is not copied).
struct StmtUse {
  sqlite3_stmt* st;
  ~StmtUse() {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
};

void BindText(sqlite3_stmt* st, int index, const std::string& s) {
  sqlite3_bind_text(st, index, s.data(), int(s.size()), SQLITE_STATIC);
}

// A value as read from the file; one that cannot be decoded is kept as unreadable.
struct Entry {
  bool readable = true;
  SaveValue value;
};

// An open file. Its rows are read once on opening and mirrored in memory (a point query costs
// a file lock per call); every change goes to the file first and to the mirror after it commits.
struct Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  std::map<std::string, Entry> values;  // byte order, as SQLite sorts the keys
  // Only a file known to be a sound store has its log checkpointed into it on closing: a damaged
  // one is moved aside as found.
  bool healthy = false;
  int batchDepth = 0;

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    for (sqlite3_stmt* s : {put, del}) sqlite3_finalize(s);
    if (db && healthy) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_close_v2(db);
  }
};

struct State {
  std::optional<fs::path> folder;
  std::string defaultFile = "SaveFile.es3";
  std::map<std::string, std::unique_ptr<Db>> open;
  // Files that could not be opened: not tried again until CloseAll, so a file held by another
  // process costs one short wait, not one per access.
  std::set<std::string> unopenable;
  bool failing = false;  // a file could not be opened or a change not written since CloseAll
};

State& S() {
  static State s;
  return s;
}

bool IsCorruption(int rc) { return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB; }

// A failure that says nothing about the file itself: it may read another time.
bool IsPassing(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

// Waiting longer for a file another process holds only stalls the game: it is reported instead.
constexpr int kBusyTimeoutMs = 100;

bool ValidName(const std::string& file) {
  if (!SaveStore::IsFileName(file)) {
    Log::Error("Save store: \"" + file + "\" is not a valid save file name");
    return false;
  }
  return true;
}

fs::path PathOf(const std::string& file) { return SaveStore::Folder() / file; }

std::string SidePath(const fs::path& p, const char* suffix) { return p.string() + suffix; }

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

void RemoveQuietly(const fs::path& p) {
  std::error_code ec;
  fs::remove(p, ec);
}

// Moves a file that is not a valid store aside as "<name>.corrupt-<n>", never over another one,
// together with its journal files (left in place they could be replayed into the new store). A
// log that only our look at the file made (it is empty) is dropped, so the file is kept as found.
bool MoveAside(const std::string& file, bool hadLog = true, fs::path* keptAs = nullptr) {
  fs::path path = PathOf(file);
  if (!hadLog) RemoveQuietly(SidePath(path, "-wal"));
  for (int n = 1; n < 100000; ++n) {
    fs::path target = path;
    target += ".corrupt-" + std::to_string(n);
    if (Exists(target) || Exists(SidePath(target, "-wal")) || Exists(SidePath(target, "-journal"))) continue;
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
      Log::Error("Save store: " + file + " is not a valid save file and could not be moved aside: " + ec.message());
      return false;
    }
    for (const char* side : {"-wal", "-journal"})
      if (Exists(SidePath(path, side))) fs::rename(SidePath(path, side), SidePath(target, side), ec);
    RemoveQuietly(SidePath(path, "-shm"));
    Log::Error("Save store: " + file + " is not a valid save file; kept as " + target.filename().string() +
               " and started anew");
    if (keptAs) *keptAs = target;
    return true;
  }
  Log::Error("Save store: " + file + " is not a valid save file and there is no free name to move it aside");
  return false;
}

enum class OpenResult { Ok, NotAStore, Failed };

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a query that answers one integer.
int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      out = sqlite3_column_int64(st, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return rc;
}

// Reads every row of the kv table into `values`; SQLITE_DONE when all of it read.
int ReadRows(sqlite3* db, std::map<std::string, Entry>& values) {
  sqlite3_stmt* all = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT type, value, key FROM kv", -1, &all, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 2)), size_t(sqlite3_column_bytes(all, 2)));
      Entry& e = values[std::move(key)];
      e.readable = Decode(all, sqlite3_column_int(all, 0), e.value);
    }
  }
  sqlite3_finalize(all);
  return rc;
}

// Opens a file as a store. A file found not to be one answers NotAStore, with the values that
// still read in `salvage` when the whole table of one of our files read.
OpenResult TryOpen(const std::string& file, bool create, std::unique_ptr<Db>& result,
                   std::map<std::string, Entry>& salvage) {
  auto d = std::make_unique<Db>();
  const std::string path = PathOf(file).string();
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(path.c_str(), &d->db, flags, nullptr);
  auto failed = [&](const char* what) {
    if (IsCorruption(rc)) return OpenResult::NotAStore;
    Log::Error("Save store: cannot " + std::string(what) + " " + file + ": " +
               (d->db ? sqlite3_errmsg(d->db) : sqlite3_errstr(rc)));
    return OpenResult::Failed;
  };
  // Past the open, any failure to read the file other than a passing one means it is no store.
  auto unreadable = [&] { return IsPassing(rc) ? failed("read") : OpenResult::NotAStore; };
  if (rc != SQLITE_OK) return failed("open");
  sqlite3_extended_result_codes(d->db, 1);
  sqlite3_busy_timeout(d->db, kBusyTimeoutMs);
  // Closing checkpoints the log only once the file is known to be sound (see ~Db).
  sqlite3_db_config(d->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The file's lock is taken at the first read and held until closing: no other process can
  // change the file under the mirror, and a commit pays no lock calls.
  if ((rc = Exec(d->db, "PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) return failed("open");
  int64_t appId = 0, tables = 0;
  if ((rc = QueryInt(d->db, "PRAGMA application_id", appId)) != SQLITE_OK) return unreadable();
  if ((rc = QueryInt(d->db, "SELECT count(*) FROM sqlite_master", tables)) != SQLITE_OK) return unreadable();
  // Every check comes before anything is written: a file moved aside stays as found.
  if (appId != kApplicationId && !(appId == 0 && tables == 0)) return OpenResult::NotAStore;
  // A file SQLite will only read (a damaged header, or no write permission) could never save.
  const bool readOnly = sqlite3_db_readonly(d->db, "main") == 1;
  if (appId == kApplicationId) {
    if ((rc = ReadRows(d->db, d->values)) != SQLITE_DONE) return IsPassing(rc) ? failed("read") : OpenResult::NotAStore;
    // Damage inside the file shows here rather than as lost keys later.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(d->db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    bool ok = rc == SQLITE_ROW && std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    if (!ok && IsPassing(rc)) return failed("check");
    if (!ok || readOnly) {
      salvage = std::move(d->values);
      return OpenResult::NotAStore;
    }
  } else if (readOnly) {
    return OpenResult::NotAStore;
  }
  // Write-ahead log: a commit is one append, and a kill at any point leaves the last commit whole.
  // The log is checkpointed at calm moments (Checkpoint, closing), never inside a commit.
  if ((rc = Exec(d->db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return failed("open");
  if ((rc = Exec(d->db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failed("open");
  if ((rc = Exec(d->db, "PRAGMA wal_autocheckpoint=0")) != SQLITE_OK) return failed("open");
  if (appId == 0) {
    const std::string schema =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB) WITHOUT ROWID;"
        "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
        "COMMIT;";
    if ((rc = Exec(d->db, schema.c_str())) != SQLITE_OK) {
      Exec(d->db, "ROLLBACK");
      return failed("create");
    }
  }

  struct {
    sqlite3_stmt** st;
    const char* sql;
  } statements[] = {
      {&d->put, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&d->del, "DELETE FROM kv WHERE key = ?1"},
  };
  for (auto& s : statements) {
    rc = sqlite3_prepare_v3(d->db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr);
    // SQLITE_ERROR here means the table is not the one we made.
    if (rc != SQLITE_OK) return IsCorruption(rc) || (rc & 0xFF) == SQLITE_ERROR ? OpenResult::NotAStore : failed("prepare");
  }
  d->healthy = true;
  result = std::move(d);
  return OpenResult::Ok;
}

int StepPut(Db& d, const std::string& key, const SaveValue& value);

// The values of one of our files kept aside whose header's version fields are damaged (SQLite
// refuses a schema format above 4 and only reads a write version above 2): a copy with those
// set back to what we write, and its log beside it, is read and removed. The kept file is only read.
std::map<std::string, Entry> ReadRepairedCopy(const fs::path& kept) {
  std::map<std::string, Entry> values;
  std::string bytes;
  {
    std::ifstream in(kept, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto u8 = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[i])); };
  if (bytes.size() < 100 || bytes.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0 ||
      (u8(68) << 24 | u8(69) << 16 | u8(70) << 8 | u8(71)) != uint32_t(kApplicationId))
    return values;
  bytes[18] = bytes[19] = 2;  // our files are always in WAL mode
  bytes[44] = bytes[45] = bytes[46] = 0;
  bytes[47] = 4;
  const fs::path copy = SidePath(kept, ".read");
  {
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::error_code ec;
  if (Exists(SidePath(kept, "-wal"))) fs::copy_file(SidePath(kept, "-wal"), SidePath(copy, "-wal"), ec);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      ReadRows(db, values) != SQLITE_DONE)
    values.clear();
  sqlite3_close_v2(db);
  for (const char* side : {"", "-wal", "-shm", "-journal"}) RemoveQuietly(SidePath(copy, side));
  return values;
}

// Writes the values that still read from a file moved aside into the store started in its place.
void CarryOver(Db& d, const std::string& file, const std::map<std::string, Entry>& salvage) {
  int rc = Exec(d.db, "SAVEPOINT carry");
  size_t carried = 0;
  for (auto it = salvage.begin(); it != salvage.end() && rc == SQLITE_OK; ++it)
    if (it->second.readable && (rc = StepPut(d, it->first, it->second.value)) == SQLITE_OK) ++carried;
  if (rc == SQLITE_OK) rc = Exec(d.db, "RELEASE carry");
  if (rc != SQLITE_OK) {
    Exec(d.db, "ROLLBACK TO carry");
    Exec(d.db, "RELEASE carry");
    Log::Error("Save store: the values read from the old " + file + " could not be carried over: " + sqlite3_errstr(rc));
    return;
  }
  for (const auto& [key, e] : salvage)
    if (e.readable) d.values[key] = e;
  Log::Info("Save store: " + std::to_string(carried) + " values carried over into the new " + file);
}

// The open store for a file; nullptr when it does not exist (and create is false) or cannot open.
Db* Open(const std::string& file, bool create) {
  auto& open = S().open;
  if (auto it = open.find(file); it != open.end()) return it->second.get();
  fs::path path = PathOf(file);
  if (!Exists(path)) {
    if (!create) return nullptr;
    std::error_code ec;
    fs::create_directories(SaveStore::Folder(), ec);
    if (ec) {
      Log::Error("Save store: cannot create the save folder " + SaveStore::Folder().string() + ": " + ec.message());
      S().failing = true;
      return nullptr;
    }
  }
  if (S().unopenable.count(file)) return nullptr;
  auto giveUp = [&]() -> Db* {
    S().unopenable.insert(file);
    S().failing = true;
    return nullptr;
  };
  std::unique_ptr<Db> d;
  std::map<std::string, Entry> salvage, none;
  const bool hadLog = Exists(SidePath(path, "-wal"));
  OpenResult r = TryOpen(file, create, d, salvage);
  if (r == OpenResult::NotAStore) {
    d.reset();
    fs::path kept;
    if (!MoveAside(file, hadLog, &kept)) return giveUp();
    if (salvage.empty()) salvage = ReadRepairedCopy(kept);
    r = TryOpen(file, true, d, none);
    if (r == OpenResult::Ok && !salvage.empty()) CarryOver(*d, file, salvage);
  }
  if (r != OpenResult::Ok) return giveUp();
  return open.emplace(file, std::move(d)).first->second.get();
}

void Close(const std::string& file) { S().open.erase(file); }

// After a failed statement: a damaged file is moved aside as found (true: an empty store can
// start); other failures are logged and reported.
bool Recover(const std::string& file, int rc, const char* what) {
  if (IsCorruption(rc)) {
    if (auto it = S().open.find(file); it != S().open.end()) it->second->healthy = false;
    Close(file);
    return MoveAside(file);
  }
  Log::Error("Save store: cannot " + std::string(what) + " in " + file + ": " + sqlite3_errstr(rc));
  S().failing = true;
  return false;
}

int StepPut(Db& d, const std::string& key, const SaveValue& value) {
  Encoded e = Encode(value);
  StmtUse use{d.put};
  BindText(d.put, 1, key);
  sqlite3_bind_int(d.put, 2, e.type);
  if (e.isInt)
    sqlite3_bind_int64(d.put, 3, e.number);
  else if (e.isText)
    BindText(d.put, 3, e.bytes);
  else
    sqlite3_bind_blob(d.put, 3, e.bytes.data(), int(e.bytes.size()), SQLITE_STATIC);
  int rc = sqlite3_step(d.put);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Steps a statement that takes the key as its one parameter.
int StepKey(sqlite3_stmt* st, const std::string& key) {
  StmtUse use{st};
  BindText(st, 1, key);
  int rc = sqlite3_step(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

// ---------------------------------------------------------------- settings

void SaveStore::SetFolder(const std::filesystem::path& folder) {
  CloseAll();
  if (folder.empty())
    S().folder.reset();
  else
    S().folder = folder;
}

std::filesystem::path SaveStore::Folder() {
  if (S().folder) return *S().folder;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return fs::path(xdg) / "cornershop";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "cornershop";
  return fs::current_path() / "cornershop-saves";
}

void SaveStore::SetDefaultFile(const std::string& name) { S().defaultFile = name; }
const std::string& SaveStore::DefaultFile() { return S().defaultFile; }
void SaveStore::CloseAll() {
  S().open.clear();
  S().unopenable.clear();
  S().failing = false;
}

bool SaveStore::Failing() { return S().failing; }

void SaveStore::Checkpoint() {
  for (auto& [file, d] : S().open) {
    if (!d->healthy || d->batchDepth > 0) continue;
    // The log keeps its size: the next commits overwrite it from its start, which costs less
    // than growing a file.
    int rc = sqlite3_wal_checkpoint_v2(d->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::Error("Save store: cannot checkpoint " + file + ": " + sqlite3_errstr(rc));
  }
}

SaveStore::Batch::Batch(const std::string& file) : file_(file) {
  if (!ValidName(file_)) return;
  Db* d = Open(file_, true);
  if (!d) return;
  if (d->batchDepth == 0) {
    if (int rc = Exec(d->db, "SAVEPOINT batch"); rc != SQLITE_OK) {
      Recover(file_, rc, "start a batch");
      return;
    }
  }
  ++d->batchDepth;
  db_ = d;
}

SaveStore::Batch::~Batch() {
  auto it = S().open.find(file_);
  // A batch whose file was closed or replaced meanwhile has nothing left to commit.
  if (!db_ || it == S().open.end() || it->second.get() != db_) return;
  Db& d = *it->second;
  if (--d.batchDepth > 0) return;
  int rc = Exec(d.db, "RELEASE batch");
  if (rc != SQLITE_OK) {
    Exec(d.db, "ROLLBACK TO batch");
    Exec(d.db, "RELEASE batch");
    // The mirror holds the batch's changes: read the file afresh on the next access.
    Recover(file_, rc, "commit a batch");
    Close(file_);
  }
}

// ---------------------------------------------------------------- values

void SaveStore::Save(const std::string& key, const SaveValue& value) { Save(key, value, DefaultFile()); }

void SaveStore::Save(const std::string& key, const SaveValue& value, const std::string& file) {
  if (!ValidName(file)) return;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Db* d = Open(file, true);
    if (!d) return;
    int rc = StepPut(*d, key, value);
    if (rc == SQLITE_OK) {
      d->values[key] = Entry{true, value};
      return;
    }
    if (!Recover(file, rc, "save")) return;
  }
}

bool SaveStore::Read(const std::string& key, const std::string& file, SaveValue& out) {
  if (!ValidName(file)) return false;
  Db* d = Open(file, false);
  if (!d) return false;
  auto it = d->values.find(key);
  if (it == d->values.end()) return false;
  if (!it->second.readable) {
    Log::Error("Save store: key \"" + key + "\" in " + file + " holds an unreadable value");
    return false;
  }
  out = it->second.value;
  return true;
}

bool SaveStore::KeyExists(const std::string& key) { return KeyExists(key, DefaultFile()); }

bool SaveStore::KeyExists(const std::string& key, const std::string& file) {
  if (!ValidName(file)) return false;
  Db* d = Open(file, false);
  return d && d->values.count(key) > 0;
}

// File names are plain names inside the save folder.
bool SaveStore::IsFileName(const std::string& file) {
  return !file.empty() && file != "." && file != ".." && file.find_first_of("/\\") == std::string::npos &&
         file.find('\0') == std::string::npos;
}

bool SaveStore::FileExists(const std::string& file) {
  if (!ValidName(file)) return false;
  std::error_code ec;
  return fs::is_regular_file(PathOf(file), ec);
}

void SaveStore::DeleteKey(const std::string& key) { DeleteKey(key, DefaultFile()); }

void SaveStore::DeleteKey(const std::string& key, const std::string& file) {
  if (!ValidName(file)) return;
  Db* d = Open(file, false);
  if (!d || !d->values.count(key)) return;
  int rc = StepKey(d->del, key);
  if (rc == SQLITE_OK)
    d->values.erase(key);
  else
    Recover(file, rc, "delete a key");
}

std::vector<std::string> SaveStore::GetKeys(const std::string& file) {
  std::vector<std::string> out;
  if (!ValidName(file)) return out;
  if (Db* d = Open(file, false)) {
    out.reserve(d->values.size());
    for (const auto& kv : d->values) out.push_back(kv.first);
  }
  return out;
}

void SaveStore::DeleteFile(const std::string& file) {
  if (!ValidName(file)) return;
  Close(file);
  fs::path path = PathOf(file);
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) Log::Error("Save store: cannot delete " + file + ": " + ec.message());
  for (const char* side : {"-wal", "-shm", "-journal"}) RemoveQuietly(SidePath(path, side));
}

std::vector<std::string> SaveStore::DeleteKeysWithPrefix(const std::string& prefix, const std::string& file) {
  std::vector<std::string> keys;
  if (prefix.empty()) {
    Log::Error("Save store: refused to delete keys with an empty prefix in " + file);
    return keys;
  }
  if (!ValidName(file)) return keys;
  Db* d = Open(file, false);
  if (!d) return keys;
  // Keys sort byte-wise, so those with the prefix follow the prefix itself in one run.
  for (auto it = d->values.lower_bound(prefix); it != d->values.end() && it->first.starts_with(prefix); ++it)
    keys.push_back(it->first);
  if (keys.empty()) return keys;
  // A savepoint, so that it also nests inside a batch.
  int rc = Exec(d->db, "SAVEPOINT prefix");
  for (size_t i = 0; i < keys.size() && rc == SQLITE_OK; ++i) rc = StepKey(d->del, keys[i]);
  if (rc == SQLITE_OK) rc = Exec(d->db, "RELEASE prefix");
  if (rc != SQLITE_OK) {
    Exec(d->db, "ROLLBACK TO prefix");
    Exec(d->db, "RELEASE prefix");
    Recover(file, rc, "delete keys");
    keys.clear();
    return keys;
  }
  for (const auto& k : keys) d->values.erase(k);
  return keys;
}

}  // namespace eng
