#pragma once
// The typed key-value save store with named files, one SQLite database per file in the save
// folder. Every save is written through at once. A missing file answers "no key"; a value of
// another type answers the default and logs an error; a file that is not a valid store is moved
// aside (kept as found) and a new one started with the values that still read, with an error
// logged. An open file is locked against other processes until it is closed.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"

namespace eng {

using SaveValue = std::variant<std::string, bool, int, float, glm::vec3, glm::quat, Color, std::vector<std::string>>;

class SaveStore {
 public:
  // The folder holding the files: $XDG_DATA_HOME/cornershop or ~/.local/share/cornershop unless
  // set (tests use a temporary one); an empty path goes back to that default. Closes open files.
  static void SetFolder(const std::filesystem::path& folder);
  static std::filesystem::path Folder();
  static void SetDefaultFile(const std::string& name);  // a store setting; "SaveFile.es3" unless set
  static const std::string& DefaultFile();
  // Drops cached connections and forgets failures (tests; before moving the folder; before fork;
  // when the game closes).
  static void CloseAll();
  // True once a file could not be opened (held by another process, say) or a change could not be
  // written since CloseAll: the game's state has run ahead of its save.
  static bool Failing();
  // Moves the logged commits of every open file into the file itself. Commits never do, so that
  // the cost falls at calm moments (a scene load).
  static void Checkpoint();

  // Saves and deletes on the file while one is alive commit together when the outermost ends,
  // so a kill keeps all of them or none.
  class Batch {
   public:
    explicit Batch(const std::string& file = DefaultFile());
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    std::string file_;
    const void* db_ = nullptr;  // the open file it began on
  };

  static void Save(const std::string& key, const SaveValue& value);
  static void Save(const std::string& key, const SaveValue& value, const std::string& file);
  // Without a default: a missing key logs an error and answers the type's empty value.
  template <class T>
  static T Load(const std::string& key);
  template <class T>
  static T Load(const std::string& key, const std::string& file);
  template <class T>
  static T Load(const std::string& key, const T& defaultValue, const std::string& file);
  template <class T>
  static T LoadOr(const std::string& key, const T& defaultValue) { return Load<T>(key, defaultValue, DefaultFile()); }

  static bool KeyExists(const std::string& key);
  static bool KeyExists(const std::string& key, const std::string& file);
  static bool FileExists(const std::string& file);
  // A plain name inside the save folder: not empty, ".", "..", and no "/", "\\" or NUL.
  static bool IsFileName(const std::string& file);
  static void DeleteKey(const std::string& key);
  static void DeleteKey(const std::string& key, const std::string& file);
  static std::vector<std::string> GetKeys(const std::string& file);  // a copy, in key order
  static void DeleteFile(const std::string& file);
  // Deletes every key that starts with the prefix; an empty prefix is refused (logged) and
  // deletes nothing. Returns the deleted keys.
  static std::vector<std::string> DeleteKeysWithPrefix(const std::string& prefix, const std::string& file);

  // Raw access used by the templates above.
  static bool Read(const std::string& key, const std::string& file, SaveValue& out);
};

}  // namespace eng

#include "engine/save/SaveStore.inl"
