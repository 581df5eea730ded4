#include "content/TuningFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

struct Reader {
  const json& doc;
  std::vector<std::string>& errors;
  std::string source;

  const json* Value(const char* section, const char* key) {
    std::string name = std::string(section) + "." + key;
    if (!doc.contains(section) || !doc[section].is_object() || !doc[section].contains(key)) {
      errors.push_back(source + ": " + name + " is missing");
      return nullptr;
    }
    const json& v = doc[section][key];
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
      errors.push_back(source + ": " + name + " must be a number");
      return nullptr;
    }
    return &v;
  }
  void Float(const char* section, const char* key, float lo, float hi, float& out) {
    if (const json* v = Value(section, key)) {
      double d = v->get<double>();
      if (d < lo || d > hi)
        errors.push_back(source + ": " + section + "." + key + " must lie between " + std::to_string(lo) + " and " +
                         std::to_string(hi));
      else
        out = float(d);
    }
  }
  void Int(const char* section, const char* key, int lo, int hi, int& out) {
    if (const json* v = Value(section, key)) {
      if (!v->is_number_integer() || v->get<int>() < lo || v->get<int>() > hi)
        errors.push_back(source + ": " + section + "." + key + " must be a whole number from " + std::to_string(lo) +
                         " to " + std::to_string(hi));
      else
        out = v->get<int>();
    }
  }
};

}  // namespace

TuningFile TuningFile::Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    TuningFile t;
    t.errors.push_back(path.string() + ": cannot be read");
    return t;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path.string());
}

TuningFile TuningFile::Parse(const std::string& text, const std::string& source) {
  TuningFile t;
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    t.errors.push_back(source + ": not a JSON object");
    return t;
  }
  Reader r{doc, t.errors, source};
  r.Float("player", "eyeHeight", 0.5f, 2.5f, t.player.eyeHeight);
  r.Float("toasts", "lifeSeconds", 0.5f, 30.0f, t.toasts.lifeSeconds);
  r.Float("toasts", "riseDistance", 0.0f, 500.0f, t.toasts.riseDistance);
  r.Float("toasts", "fadeSeconds", 0.0f, 10.0f, t.toasts.fadeSeconds);
  r.Int("toasts", "maxVisible", 1, 50, t.toasts.maxVisible);
  if (t.errors.empty() && t.toasts.fadeSeconds > t.toasts.lifeSeconds)
    t.errors.push_back(source + ": toasts.fadeSeconds must not exceed toasts.lifeSeconds");
  return t;
}
