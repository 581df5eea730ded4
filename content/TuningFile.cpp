/*
 * Turns the tuning JSON into a TuningFile, collecting problems in its `errors` list instead of
 * throwing. Read loads the text and passes it to Parse, which sends each value through a Reader
 * that checks it and writes it into its field, or leaves the default there and adds a message.
 * Rules that compare several values run last, and only if nothing has failed before. The result
 * may therefore mix file values with defaults, and callers must look at `errors` before relying on
 * it.
 */
#include "content/TuningFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/DataChecks.h"

using nlohmann::json;

namespace {

// Borrows the document and the error list, so it must not outlive either; in Parse all three are
// locals of one call.
struct Reader {
  const json& doc;
  std::vector<std::string>& errors;
  std::string source;

  const json* Value(const char* section, const char* key) {
    std::string name = std::string(section) + "." + key;
    // The order matters: indexing a const json object with an absent key is undefined behaviour,
    // so presence and type are settled before `doc[section][key]` is touched.
    if (!doc.contains(section) || !doc[section].is_object() || !doc[section].contains(key)) {
      errors.push_back(source + ": " + name + " is missing");
      return nullptr;
    }
    const json& v = doc[section][key];
    // Quoted numbers and true or false are refused too, not converted.
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
      errors.push_back(source + ": " + name + " must be a number");
      return nullptr;
    }
    return &v;
  }
  void Float(const char* section, const char* key, float lo, float hi, float& out) {
    // On null the message has already been added, so there is nothing more to do. An eyeHeight of
    // 3 against 0.5 to 2.5 adds a range message and leaves `out` at its default of 1.65.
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
      if (!content::WholeInRange(*v, lo, hi, out))
        errors.push_back(source + ": " + section + "." + key + " must be a whole number from " + std::to_string(lo) +
                         " to " + std::to_string(hi));
    }
  }
  void Cents(const char* section, const char* key, int64_t& out) {
    if (const json* v = Value(section, key)) {
      // Read into a local first, so `out` changes only once the amount has passed. Amounts are
      // whole cents: 1250 stands for 12.50.
      int64_t c = 0;
      if (!content::WholeInRange(*v, int64_t(0), int64_t(100'000'000'000'000), c))
        errors.push_back(source + ": " + section + "." + key + " must be a whole number of cents from 0 to 100000000000000");
      else
        out = c;
    }
  }
  // Repeats the lookup because Value accepts nothing but numbers.
  void Text(const char* section, const char* key, std::string& out) {
    const std::string name = std::string(section) + "." + key;
    if (!doc.contains(section) || !doc[section].is_object() || !doc[section].contains(key)) {
      errors.push_back(source + ": " + name + " is missing");
      return;
    }
    const json& v = doc[section][key];
    if (!v.is_string()) {
      errors.push_back(source + ": " + name + " must be a text");
      return;
    }
    const std::string text = v.get<std::string>();
    // An empty reason means the text is accepted; otherwise the reason completes the message after
    // the value's name.
    if (const std::string why = content::TextProblem(text, content::kMaxLabelBytes); !why.empty())
      errors.push_back(source + ": " + name + " " + why);
    else
      out = text;
  }
};

}  // namespace

TuningFile TuningFile::Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  // A file that cannot be opened yields the defaults and this one error. An empty file does open,
  // and is then refused by Parse as not being JSON.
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
  // The `false` turns exceptions off: malformed text gives a discarded value, which is caught
  // below along with valid JSON that is not an object.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    t.errors.push_back(source + ": not a JSON object");
    return t;
  }
  // No read stops the ones after it, so a single run reports the problems of all the values.
  Reader r{doc, t.errors, source};
  r.Float("player", "eyeHeight", 0.5f, 2.5f, t.player.eyeHeight);
  r.Float("toasts", "lifeSeconds", 0.5f, 30.0f, t.toasts.lifeSeconds);
  r.Float("toasts", "fadeSeconds", 0.0f, 10.0f, t.toasts.fadeSeconds);
  r.Int("toasts", "maxVisible", 1, 5, t.toasts.maxVisible);  // the column ends above the centre
  TuningFile::Player& p = t.player;
  r.Float("player", "capsuleHeight", 1.0f, 2.5f, p.capsuleHeight);
  r.Float("player", "capsuleRadius", 0.1f, 0.6f, p.capsuleRadius);
  r.Float("player", "walkSpeed", 0.1f, 20.0f, p.walkSpeed);
  r.Float("player", "runSpeed", 0.1f, 30.0f, p.runSpeed);
  r.Float("player", "jumpSpeed", 0.0f, 20.0f, p.jumpSpeed);
  r.Float("player", "gravity", 0.1f, 100.0f, p.gravity);
  r.Float("player", "crouchHeight", 0.3f, 2.5f, p.crouchHeight);
  r.Float("player", "crouchSpeedMultiplier", 0.0f, 2.0f, p.crouchSpeedMultiplier);
  r.Float("player", "crawlHeight", 0.3f, 2.5f, p.crawlHeight);
  r.Float("player", "crawlSpeedMultiplier", 0.0f, 2.0f, p.crawlSpeedMultiplier);
  r.Float("player", "heightChangeSpeed", 0.0f, 100.0f, p.heightChangeSpeed);
  r.Float("player", "handsBlendSpeed", 0.0f, 100.0f, p.handsBlendSpeed);
  TuningFile::Look& l = t.look;
  r.Float("look", "sensitivityX", 0.01f, 20.0f, l.sensitivityX);
  r.Float("look", "sensitivityY", 0.01f, 20.0f, l.sensitivityY);
  r.Float("look", "smoothX", 0.0f, 1.0f, l.smoothX);
  r.Float("look", "smoothY", 0.0f, 1.0f, l.smoothY);
  r.Float("look", "minPitch", -90.0f, 0.0f, l.minPitch);
  r.Float("look", "maxPitch", 0.0f, 90.0f, l.maxPitch);
  r.Cents("upgrades", "expandCents", t.upgrades.expandCents);
  r.Cents("upgrades", "expandLV2Cents", t.upgrades.expandLV2Cents);
  r.Cents("upgrades", "colorCents", t.upgrades.colorCents);
  // The key in the file ends in "Cents" while the field does not; renaming one leaves the other as
  // it is.
  r.Cents("vending", "HourRateCents", t.vending.HourRate);
  r.Cents("vending", "ProfitRateCents", t.vending.ProfitRate);
  r.Text("settings", "inviteLink", t.settings.inviteLink);
  r.Text("ads", "interstitialUnitId", t.ads.interstitialUnitId);
  r.Text("ads", "rewardedUnitId", t.ads.rewardedUnitId);
  r.Float("ads", "loadSeconds", 0.0f, 60.0f, t.ads.loadSeconds);
  r.Float("ads", "showSeconds", 0.0f, 60.0f, t.ads.showSeconds);
  // With an earlier error, a default could be compared with a value from the file and give a
  // misleading message, hence the test for an empty list. It also means that only the first broken
  // rule among these is reported.
  if (t.errors.empty() && t.toasts.fadeSeconds > t.toasts.lifeSeconds)
    t.errors.push_back(source + ": toasts.fadeSeconds must not exceed toasts.lifeSeconds");
  if (t.errors.empty() && !(p.crawlHeight <= p.crouchHeight && p.crouchHeight <= p.capsuleHeight))
    t.errors.push_back(source + ": player heights must run crawlHeight <= crouchHeight <= capsuleHeight");
  if (t.errors.empty() && p.eyeHeight > p.capsuleHeight)
    t.errors.push_back(source + ": player.eyeHeight must not exceed player.capsuleHeight");
  // A capsule cannot be lower than its two round ends together: a radius of 0.25 needs a
  // crawlHeight of at least 0.5. Crawling is the lowest stance, so the others then fit as well.
  if (t.errors.empty() && 2.0f * p.capsuleRadius > p.crawlHeight)
    t.errors.push_back(source + ": player.crawlHeight must be at least twice player.capsuleRadius");
  return t;
}
