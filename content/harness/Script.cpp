/*
 * Runs a text script against a real game session, one command per line. Each line is split into
 * tokens and handed to a runner, which checks the arguments, calls the harness and prints any
 * answer as a line of JSON. The first line that fails ends the run with its number and reason on
 * the error stream. The exit code tells a finished run, a shop that did not load, bad input and a
 * stop by signal apart.
 */
#include "content/harness/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/save/SaveStore.h"

namespace {

// Blank-separated tokens; double quotes group a token with blanks ("FurnitureBox Fridge").
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& why) {
  // A carriage return counts as a blank, so files with Windows line ends work too.
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string tok;
    // A quote groups only at the start of a token: a"b c" yields the tokens a"b and c". Empty
    // quotes yield an empty token, which is how a command receives an empty text.
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        why = "an unclosed quote";
        return false;
      }
      tok = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
    }
    out.push_back(tok);
  }
  return true;
}

// The whole token must be used up, so "1.5x" is refused; the finite check also turns away "inf"
// and "nan", which from_chars accepts.
bool Number(const std::string& s, float& v) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, v);
  return r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}

// Refuses "3.0" because characters are left over, and refuses values outside the range of int.
bool Whole(const std::string& s, int& v) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, v);
  return r.ec == std::errc() && r.ptr == end;
}

// Saved strings may hold any bytes: ones that are no UTF-8 print as U+FFFD instead of throwing.
std::string Line(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Carries one script's state from line to line: a failed command leaves its reason in why, and
// quit asks the caller's loop to stop. The harness and the stream are borrowed and must outlive
// it.
struct Runner {
  Harness& h;
  std::ostream& out;
  std::string why;
  bool quit = false;

  // Counts arguments without the command name, so t must hold at least one token; with none, the
  // unsigned subtraction would wrap. Commands call this before they index into t.
  bool Args(const std::vector<std::string>& t, size_t lo, size_t hi) {
    if (t.size() - 1 < lo || t.size() - 1 > hi) {
      why = t[0] + " takes " + (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
            " argument" + (hi == 1 ? "" : "s");
      return false;
    }
    return true;
  }
  bool Bad(const char* text) {
    why = text;
    return false;
  }
  // Passes on the harness's own error, so it must directly follow the failed call.
  bool Fail() {
    why = h.error;
    return false;
  }
  // The optional INDEX after a name: 0 unless given.
  bool Index(const std::vector<std::string>& t, int& index) {
    index = 0;
    if (t.size() == 3 && (!Whole(t[2], index) || index < 0)) {
      why = t[0] + "'s index must be a whole number from 0";
      return false;
    }
    return true;
  }
  bool Point(const std::vector<std::string>& t, glm::vec3& p) {
    if (!Args(t, 3, 3)) return false;
    if (Number(t[1], p.x) && Number(t[2], p.y) && Number(t[3], p.z)) return true;
    why = t[0] + " needs three numbers";
    return false;
  }

  // Needs a non-empty token list. Arguments are checked before the harness is touched, so a
  // malformed line does not change the game.
  bool Run(const std::vector<std::string>& t) {
    const std::string& c = t[0];
    if (c == "wait") {
      float s;
      if (!Args(t, 1, 1)) return false;
      if (!Number(t[1], s) || s < 0.0f || s > 1e6f) return Bad("wait needs seconds from 0 to 1000000");
      h.Wait(s);
    } else if (c == "frames") {
      int n;
      if (!Args(t, 1, 1)) return false;
      if (!Whole(t[1], n) || n < 0 || n > 10000000) return Bad("frames needs a whole number from 0 to 10000000");
      h.Frames(n);
    } else if (c == "press") {
      int index;
      if (!Args(t, 1, 2) || !Index(t, index)) return false;
      // The two overloads differ: without an index the name may also be a GlobalVariables field,
      // while an explicit 0 picks the first shown button of that name in draw order.
      if (!(t.size() == 3 ? h.Press(t[1], index) : h.Press(t[1]))) return Fail();
    } else if (c == "type") {
      if (t.size() < 3) return Bad("type needs a field name and a text (\"\" for none)");
      std::string text;
      // Tokens are joined by single blanks, so unquoted runs of blanks shrink to one; quoting the
      // text keeps them.
      for (size_t i = 2; i < t.size(); ++i) text += (i > 2 ? " " : "") + t[i];
      if (!h.Type(t[1], text)) return Fail();
    } else if (c == "aim") {
      int index;
      if (!Args(t, 1, 2) || !Index(t, index)) return false;
      if (!h.Aim(t[1], index)) return Fail();
      h.Frames(1);  // so the look-ray has seen what is aimed at
    } else if (c == "tap") {
      int index;
      if (!Args(t, 1, 2) || !Index(t, index)) return false;
      if (!h.Tap(t[1], index)) return Fail();
    } else if (c == "aimat") {
      glm::vec3 p;
      if (!Point(t, p)) return false;
      if (!h.AimAt(p)) return Fail();
      h.Frames(1);
    } else if (c == "text") {
      int index;
      if (!Args(t, 1, 2) || !Index(t, index)) return false;
      const std::optional<std::string> text = h.Text(t[1], index);
      if (!text) return Fail();
      out << Line({{"name", t[1]}, {"text", *text}}) << "\n";
    } else if (c == "axis") {
      float v;
      if (!Args(t, 2, 2)) return false;
      if (!Number(t[2], v) || v < -1000.0f || v > 1000.0f) return Bad("axis needs a value from -1000 to 1000");
      if (!h.Axis(t[1], v)) return Fail();
    } else if (c == "slider") {
      float v;
      if (!Args(t, 2, 2)) return false;
      if (!Number(t[2], v)) return Bad("slider needs a value");
      if (!h.Slide(t[1], v)) return Fail();
    } else if (c == "adfail") {
      // adfail FORMAT [TEXT]: the stand-in's next load of that format fails, with TEXT as its
      // error, or with no error object when TEXT is "none".
      if (!Args(t, 1, 2)) return false;
      if (t[1] != "interstitial" && t[1] != "rewarded") return Bad("adfail takes interstitial or rewarded");
      const eng::AdFormat f = t[1] == "rewarded" ? eng::AdFormat::Rewarded : eng::AdFormat::Interstitial;
      const std::string text = t.size() > 2 ? t[2] : std::string("no fill");
      eng::AdService::Get().FailNextLoad(f, text == "none" ? std::nullopt : std::optional<std::string>(text));
    } else if (c == "adconsent") {
      // adconsent required|notrequired: what the consent service answers from the next day's load on
      if (!Args(t, 1, 1)) return false;
      if (t[1] != "required" && t[1] != "notrequired") return Bad("adconsent takes required or notrequired");
      eng::AdService::Get().consentRequiredHere = t[1] == "required";
    } else if (c == "key") {
      if (!Args(t, 1, 1)) return false;
      if (!h.Key(t[1])) return Fail();
    } else if (c == "interact") {
      int index;
      if (!Args(t, 1, 2) || !Index(t, index)) return false;
      if (!h.Interact(t[1], index)) return Fail();
      // Gives the game a frame to act on the tap before the next line runs.
      h.Frames(1);
    } else if (c == "teleport") {
      glm::vec3 p;
      if (!Point(t, p)) return false;
      if (!h.Teleport(p)) return Fail();
    } else if (c == "objects") {
      if (!Args(t, 0, 1)) return false;
      nlohmann::json list = nlohmann::json::array();
      for (const auto& [name, pos] : h.Objects(t.size() > 1 ? t[1] : std::string()))
        list.push_back({{"name", name}, {"position", VectorJson(pos)}});
      out << Line(list) << "\n";
    } else if (c == "state") {
      if (!Args(t, 0, 0)) return false;
      out << Line(h.State()) << "\n";
    } else if (c == "keys") {
      if (!Args(t, 0, 1)) return false;
      if (t.size() > 1 && !eng::SaveStore::IsFileName(t[1])) {
        why = "keys: \"" + t[1] + "\" is not a save file name";
        return false;
      }
      out << Line(h.Keys(t.size() > 1 ? t[1] : std::string())) << "\n";
    } else if (c == "reload") {
      if (!Args(t, 0, 0)) return false;
      if (!h.Reload()) return Fail();
    } else if (c == "quit") {
      if (!Args(t, 0, 0)) return false;
      quit = true;
    } else {
      why = "unknown command \"" + c + "\"";
      return false;
    }
    // Flushed after each command, so a program reading the output gets the answer before the next
    // command starts.
    out.flush();
    return true;
  }
};

}  // namespace

// Returns 0 when the script ends or quits, 1 when the shop does not load, 2 for a bad line, and
// 128 plus the signal's number when stopped: 130 for SIGINT, 143 for SIGTERM.
int RunScriptText(const std::string& text, const HarnessOptions& options, std::ostream& out, std::ostream& err) {
  Harness h(options);
  if (!h.StartFromBeginning()) {
    // A signal during loading also makes the start fail, so it is checked first and is not
    // reported as a load error.
    if (StopSignal()) return 128 + StopSignal();
    err << "script: the shop did not load: " << h.error << "\n";
    return 1;
  }
  Runner r{h, out, {}};
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (!r.quit && !StopSignal() && std::getline(lines, line)) {
    // Blank and comment lines are counted too, so the reported number matches the one in a text
    // editor.
    ++number;
    std::vector<std::string> tokens;
    std::string why;
    if (!Tokenize(line, tokens, why)) {
      err << "script line " << number << ": " << why << "\n";
      return 2;
    }
    if (tokens.empty() || tokens[0][0] == '#') continue;
    if (!r.Run(tokens)) {
      if (StopSignal()) break;  // the line was cut short by the signal, not wrong
      err << "script line " << number << ": " << r.why << "\n";
      return 2;
    }
  }
  return StopSignal() ? 128 + StopSignal() : 0;  // the shell's code for a run a signal ended
}

int RunScript(const std::string& path, const HarnessOptions& options, std::ostream& out, std::ostream& err) {
  std::ifstream in(path);
  // Passing an error code keeps is_directory from throwing when the path cannot be examined.
  std::error_code ec;
  // A folder opens as a stream that reads nothing: it would run an empty script and pass.
  if (!in || std::filesystem::is_directory(path, ec)) {
    err << "script: cannot read " << path << "\n";
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return RunScriptText(ss.str(), options, out, err);
}
