/*
 * Turns the argument list into an AppOptions or a single error message, and works out the default
 * scene and the length of a headless run. Parsing has two stages: a loop that checks each flag
 * with its own value, then checks on combinations, which need the complete set of flags seen. The
 * first problem ends the parse, so options returned beside an error may be half filled.
 */
#include "content/AppOptions.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"

namespace content {

namespace {

constexpr double kMaxSeconds = 1e9;  // past this the frame count stops being exact

// from_chars reports success even when it stops early, so "12x" is refused by comparing where it
// stopped with the end of the text.
bool WholeText(const std::string& s, const char* end, std::from_chars_result r) {
  return r.ec == std::errc() && r.ptr == end && !s.empty();
}

// The fixed format takes no exponent, so "1e3" stops at the e and fails; the finite test refuses
// "inf" and "nan", which from_chars can parse.
bool ParseSeconds(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out, std::chars_format::fixed);
  return WholeText(s, end, r) && std::isfinite(out) && out >= 0.0 && out <= kMaxSeconds;
}

bool ParseUnsigned(const std::string& s, uint64_t& out) {
  const char* end = s.data() + s.size();
  return WholeText(s, end, std::from_chars(s.data(), end, out));
}

// Keeps "--save-dir --seed 5" from making a folder called "--seed"; a single dash passes, so "-5"
// reaches the number parsers and gets their message.
bool LooksLikeFlag(const std::string& s) { return s.size() > 2 && s.starts_with("--"); }

}  // namespace

const char* AppUsage() {
  return "usage: cornershop [--scene NAME] [--save-dir DIR] [--seed N]\n"
         "                  [--headless --seconds N | --screenshot PATH --frames N | --script FILE]\n";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
  ParsedOptions p;
  AppOptions& o = p.options;
  std::set<std::string> seen;
  auto fail = [&p](std::string why) {
    p.error = std::move(why);
    return p;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    static const std::set<std::string> kValueFlags = {"--seconds", "--save-dir", "--seed", "--scene",
                                                      "--script", "--screenshot", "--frames"};
    if (flag != "--headless" && !kValueFlags.count(flag)) return fail("unknown flag " + flag);
    if (!seen.insert(flag).second) return fail(flag + " is given twice");
    if (flag == "--headless") {
      o.headless = true;
      continue;
    }
    if (i + 1 >= args.size() || LooksLikeFlag(args[i + 1])) return fail(flag + " needs a value");
    const std::string& v = args[++i];
    if (flag == "--seconds") {
      if (!ParseSeconds(v, o.seconds)) return fail("--seconds needs a number of seconds from 0 to 1000000000, not \"" + v + "\"");
    } else if (flag == "--seed") {
      uint64_t seed = 0;
      if (!ParseUnsigned(v, seed)) return fail("--seed needs a whole number of at least 0, not \"" + v + "\"");
      o.seed = seed;
    } else if (flag == "--frames") {
      uint64_t n = 0;
      if (!ParseUnsigned(v, n) || n < 1 || n > 1000000) return fail("--frames needs a whole number from 1 to 1000000, not \"" + v + "\"");
      o.frames = int(n);
    } else if (v.empty()) {
      return fail(flag + " needs a value");
    } else if (flag == "--save-dir") {
      o.saveDir = v;
    } else if (flag == "--scene") {
      o.scene = v;
    } else if (flag == "--script") {
      o.script = v;
    } else {
      o.screenshotPath = v;
    }
  }
  // Presence is read from the flags seen, because 0 is a valid value for --seconds and cannot mark
  // it as absent.
  if (o.headless != (seen.count("--seconds") > 0)) return fail("--headless and --seconds N go together");
  if (o.screenshotPath.empty() != (seen.count("--frames") == 0)) return fail("--screenshot PATH and --frames N go together");
  int modes = int(o.headless) + int(!o.screenshotPath.empty()) + int(!o.script.empty());
  if (modes > 1) return fail("choose one of --headless, --screenshot and --script");
  if (!o.script.empty() && !o.scene.empty()) return fail("--script always starts from the start scene; drop --scene");
  return p;
}

std::string DefaultSceneName() {
  if (eng::Engine::HasScene("Start")) return "Start";
  auto names = eng::Engine::SceneNames();
  return names.empty() ? std::string() : names.front();
}

// For 1 s the quotient is about 59.999997, which rounds up to 60 frames; 0 s gives 0.
uint64_t HeadlessFrameCount(double seconds) {
  // The smallest count whose summed game time reaches the given time (within float noise).
  return uint64_t(std::ceil(seconds / double(kHeadlessFrameTime) - 1e-6));
}

}  // namespace content
