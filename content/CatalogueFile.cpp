/*
 * Turns the JSON text of a catalogue into item entries and a list of error messages. Read loads
 * the file and hands its text to Parse, which walks "items" and gives each one a Checker that
 * writes to the result's own error list. A bad field is reported and the walk goes on, so one pass
 * can report faults in many items. Entries with faults stay in the result, so they may be relied
 * on only when the error list is empty.
 */
#include "content/CatalogueFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/DataChecks.h"
#include "content/ItemModels.h"

using nlohmann::json;

namespace {

const std::array<const char*, 5> kFurnitureModels = {
    "FurnitureBox Shelf-Single", "FurnitureBox Fridge", "FurnitureBox Freezer", "FurnitureBox SideCashier",
    "FurnitureBox VendingMachine04"};

// Refers to the error list of the CatalogueFile being filled, so it must not outlive that object.
// The text in where starts each message.
struct Checker {
  std::vector<std::string>& errors;
  std::string where;
  void Fail(const std::string& what) { errors.push_back(where + ": " + what); }

  // kOptional lets the key be absent, kPresent demands the key but accepts an empty text, and
  // kNonEmpty demands a character too.
  enum Need { kOptional, kPresent, kNonEmpty };
  // Empty when missing or refused, each reported. Texts become ids and labels: no control
  // characters, and no more than maxBytes.
  std::string Text(const json& e, const char* key, Need need, size_t maxBytes) {
    const std::string field = std::string("\"") + key + "\"";
    if (!e.contains(key)) {
      if (need != kOptional) Fail(field + " is missing");
      return {};
    }
    if (!e[key].is_string()) {
      Fail(field + " must be a text");
      return {};
    }
    std::string text = e[key].get<std::string>();
    if (const std::string why = content::TextProblem(text, maxBytes); !why.empty()) {
      Fail(field + " " + why);
      return {};
    }
    if (need == kNonEmpty && text.empty()) Fail(field + " is empty");
    return text;
  }
  // The range is checked on the double, before narrowing to float; a missing or refused number
  // comes back as 0.
  float Number(const json& e, const char* key) {
    if (!e.contains(key) || !e[key].is_number()) {
      Fail(std::string("\"") + key + "\" must be a number");
      return 0.0f;
    }
    double v = e[key].get<double>();
    if (!std::isfinite(v) || v < 0.0 || v > 1e6) {
      Fail(std::string("\"") + key + "\" must lie between 0 and 1000000");
      return 0.0f;
    }
    return float(v);
  }
  // The first bad value ends the check and leaves the rest at zero: 0.5, 2, 0.1 against a range of
  // 0 to 1 returns 0.5, 0, 0.
  std::array<float, 3> Triple(const json& e, const char* key, float lo, float hi) {
    std::array<float, 3> out{};
    if (!e.contains(key) || !e[key].is_array() || e[key].size() != 3) {
      Fail(std::string("\"") + key + "\" must be a list of three numbers");
      return out;
    }
    for (size_t i = 0; i < 3; ++i) {
      const json& v = e[key][i];
      // The type test must come first, since get<double> throws on a text.
      if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
        Fail(std::string("\"") + key + "\" values must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
        return out;
      }
      out[i] = v.get<float>();
    }
    return out;
  }
};

}  // namespace

CatalogueFile CatalogueFile::Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    CatalogueFile f;
    f.errors.push_back(path.string() + ": cannot be read");
    return f;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path.string());
}

CatalogueFile CatalogueFile::Parse(const std::string& text, const std::string& source) {
  CatalogueFile f;
  // The false turns exceptions off, so broken JSON comes back as a discarded value that the next
  // test catches.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    f.errors.push_back(source + ": not valid JSON");
    return f;
  }
  if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_array()) {
    f.errors.push_back(source + ": needs an \"items\" list");
    return f;
  }
  std::set<std::string> names;
  std::set<std::string> furnitureModels;
  const json& items = doc["items"];
  for (size_t i = 0; i < items.size(); ++i) {
    const json& e = items[i];
    Checker c{f.errors, source + ": item " + std::to_string(i)};
    if (!e.is_object()) {
      c.Fail("must be an object");
      continue;
    }
    CatalogueEntry entry;
    ItemClassData& d = entry.data;
    d.ItemNameENG = c.Text(e, "name", Checker::kNonEmpty, content::kMaxIdBytes);
    // Later messages for this item then carry its name as well as its index, as in "item 3
    // (Cola)".
    if (!d.ItemNameENG.empty()) c.where += " (" + d.ItemNameENG + ")";
    if (!d.ItemNameENG.empty() && !names.insert(d.ItemNameENG).second) c.Fail("the name occurs twice");
    d.ItemDescription = c.Text(e, "description", Checker::kPresent, content::kMaxLabelBytes);
    d.ItemType = c.Text(e, "type", Checker::kNonEmpty, content::kMaxIdBytes);
    d.DefaultItemPrice = c.Number(e, "defaultPrice");
    d.TolerancePrice = c.Number(e, "tolerancePrice");
    // A refused number counts as 0 here, so a bad tolerance beside a default price of 5 gets this
    // message as well as its own.
    if (d.TolerancePrice < d.DefaultItemPrice) c.Fail("\"tolerancePrice\" is below \"defaultPrice\"");
    if (!e.contains("tier") || !content::WholeInRange(e["tier"], 1, 99, d.Tier))
      c.Fail("\"tier\" must be a whole number from 1 to 99");
    d.ItemImage = c.Text(e, "image", Checker::kOptional, content::kMaxIdBytes);
    // Furniture picks a model from the fixed list, while other items have theirs derived from the
    // name, "Cola" giving "Item Cola", and must state a colour and size.
    if (d.ItemType == "Furnitures") {
      entry.model = c.Text(e, "model", Checker::kPresent, content::kMaxIdBytes);
      bool known = false;
      for (const char* m : kFurnitureModels) known = known || entry.model == m;
      // A missing or refused model is empty by now and already reported by Text, so it gets no
      // second message.
      if (!entry.model.empty() && !known) c.Fail("\"model\" must name one of the five furniture-box templates");
      if (known && !furnitureModels.insert(entry.model).second) c.Fail("another furniture entry has this model");
    } else {
      entry.model = "Item " + d.ItemNameENG;
      entry.color = c.Triple(e, "color", 0.0f, 1.0f);
      entry.size = c.Triple(e, "size", 0.01f, 2.0f);
      if (e.contains("shape")) {
        entry.shape = c.Text(e, "shape", Checker::kNonEmpty, content::kMaxIdBytes);
        const auto& shapes = content::ItemShapes();
        if (std::find(shapes.begin(), shapes.end(), entry.shape) == shapes.end()) {
          std::string known;
          for (const std::string& sh : shapes) known += (known.empty() ? "" : ", ") + sh;
          c.Fail("\"shape\" must be one of " + known);
        }
      }
    }
    f.entries.push_back(std::move(entry));
  }
  // Only known models enter the set, and each once, so equal sizes mean that every template is
  // covered. After an earlier error the check is skipped, as a refused model would make it fail
  // again.
  if (f.errors.empty() && furnitureModels.size() != kFurnitureModels.size())
    f.errors.push_back(source + ": needs one \"Furnitures\" entry for each of the five furniture-box templates");
  if (f.errors.empty() && f.entries.empty()) f.errors.push_back(source + ": the catalogue is empty");
  return f;
}
