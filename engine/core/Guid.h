#pragma once
// New unique ids as lower-case 36-character text (8-4-4-4-12 hexadecimal digits), drawn from the
// system's entropy, never from the game's random source: a seeded run must not repeat the ids
// another run already saved. The version-4 and variant bits are set.
#include <deque>
#include <initializer_list>
#include <string>

namespace eng {

// The engine's id source (Engine::guids). Tests may queue exact ids, as Random::ScriptInts does
// for numbers; a new engine starts with none queued.
class GuidSource {
 public:
  void Script(std::initializer_list<std::string> ids) { scripted_.insert(scripted_.end(), ids); }
  std::string Next();

 private:
  std::deque<std::string> scripted_;
};

std::string NewGuid();  // the current engine's Next()
// True for 8-4-4-4-12 lower-case hexadecimal text. Ids are compared as text, so upper-case
// text is refused rather than treated as the same id.
bool IsGuid(const std::string& text);

}  // namespace eng
