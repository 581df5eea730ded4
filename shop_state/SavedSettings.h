#pragma once
// The player's settings (music, render scale, frame-rate target, look sensitivities) live in a
// file of their own beside the shop's save, so they last from one run to the next.
#include <string>

#include "engine/save/SaveStore.h"

namespace settings {

inline const std::string kFile = "settings.es3";

template <class T>
T Load(const std::string& key, const T& fallback) {
  return eng::SaveStore::Load<T>(key, fallback, kFile);
}

inline bool Has(const std::string& key) { return eng::SaveStore::KeyExists(key, kFile); }

inline void Save(const std::string& key, const eng::SaveValue& value) { eng::SaveStore::Save(key, value, kFile); }

}  // namespace settings
