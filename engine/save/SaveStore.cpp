#include "engine/save/SaveStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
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

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    for (sqlite3_stmt* s : {put, del}) sqlite3_finalize(s);
    sqlite3_close_v2(db);
  }
};

struct State {
  std::optional<fs::path> folder;
  std::string defaultFile = "SaveFile.es3";
  std::map<std::string, std::unique_ptr<Db>> open;
};

State& S() {
  static State s;
  return s;
}

bool IsCorruption(int rc) { return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB; }

// File names are plain names inside the save folder.
bool ValidName(const std::string& file) {
  if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\") != std::string::npos ||
      file.find('\0') != std::string::npos) {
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
// together with its journal files (left in place they could be replayed into the new store).
bool MoveAside(const std::string& file) {
  fs::path path = PathOf(file);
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
               " and started empty");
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

OpenResult TryOpen(const std::string& file, bool create, std::unique_ptr<Db>& result) {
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
  if (rc != SQLITE_OK) return failed("open");
  sqlite3_extended_result_codes(d->db, 1);
  sqlite3_busy_timeout(d->db, 2000);
  int64_t appId = 0, tables = 0;
  if ((rc = QueryInt(d->db, "PRAGMA application_id", appId)) != SQLITE_OK) return failed("read");
  if ((rc = QueryInt(d->db, "SELECT count(*) FROM sqlite_master", tables)) != SQLITE_OK) return failed("read");
  // Nothing is written before the file is known to be ours: a file moved aside stays as found.
  if (appId != kApplicationId && !(appId == 0 && tables == 0)) return OpenResult::NotAStore;
  // Write-ahead log: a commit is one append, and a kill at any point leaves the last commit whole.
  if ((rc = Exec(d->db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return failed("open");
  if ((rc = Exec(d->db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failed("open");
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
  } else {
    // Damage inside the file shows here rather than as lost keys later.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(d->db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    bool ok = rc == SQLITE_ROW && std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    bool damaged = rc == SQLITE_ROW || IsCorruption(rc);
    sqlite3_finalize(st);
    if (!ok) return damaged ? OpenResult::NotAStore : failed("check");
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

  sqlite3_stmt* all = nullptr;
  rc = sqlite3_prepare_v2(d->db, "SELECT type, value, key FROM kv", -1, &all, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 2)), size_t(sqlite3_column_bytes(all, 2)));
      Entry& e = d->values[std::move(key)];
      e.readable = Decode(all, sqlite3_column_int(all, 0), e.value);
    }
  }
  sqlite3_finalize(all);
  if (rc != SQLITE_DONE) return IsCorruption(rc) ? OpenResult::NotAStore : failed("read");
  result = std::move(d);
  return OpenResult::Ok;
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
      return nullptr;
    }
  }
  std::unique_ptr<Db> d;
  OpenResult r = TryOpen(file, create, d);
  if (r == OpenResult::NotAStore) {
    d.reset();
    if (!MoveAside(file)) return nullptr;
    r = TryOpen(file, true, d);
  }
  if (r != OpenResult::Ok) return nullptr;
  return open.emplace(file, std::move(d)).first->second.get();
}

void Close(const std::string& file) { S().open.erase(file); }

// After a failed statement: a damaged file is moved aside (true: an empty store can start);
// other failures are logged.
bool Recover(const std::string& file, int rc, const char* what) {
  if (IsCorruption(rc)) {
    Close(file);
    return MoveAside(file);
  }
  Log::Error("Save store: cannot " + std::string(what) + " in " + file + ": " + sqlite3_errstr(rc));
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
void SaveStore::CloseAll() { S().open.clear(); }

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
  int rc = Exec(d->db, "BEGIN IMMEDIATE");
  for (size_t i = 0; i < keys.size() && rc == SQLITE_OK; ++i) rc = StepKey(d->del, keys[i]);
  if (rc == SQLITE_OK) rc = Exec(d->db, "COMMIT");
  if (rc != SQLITE_OK) {
    Exec(d->db, "ROLLBACK");
    Recover(file, rc, "delete keys");
    keys.clear();
    return keys;
  }
  for (const auto& k : keys) d->values.erase(k);
  return keys;
}

}  // namespace eng
