#pragma once
#include "engine/core/Log.h"

namespace eng {

template <class T>
T SaveStore::Load(const std::string& key) {
  return Load<T>(key, DefaultFile());
}

template <class T>
T SaveStore::Load(const std::string& key, const std::string& file) {
  SaveValue v;
  if (!Read(key, file, v)) {
    Log::Error("Save store: no key \"" + key + "\" in " + file);
    return T{};
  }
  if (const T* t = std::get_if<T>(&v)) return *t;
  Log::Error("Save store: key \"" + key + "\" in " + file + " holds another type");
  return T{};
}

template <class T>
T SaveStore::Load(const std::string& key, const T& defaultValue, const std::string& file) {
  SaveValue v;
  if (!Read(key, file, v)) return defaultValue;
  if (const T* t = std::get_if<T>(&v)) return *t;
  Log::Error("Save store: key \"" + key + "\" in " + file + " holds another type");
  return defaultValue;
}

}  // namespace eng
