#pragma once
// Drives a real scene headless the way a player would: a temporary save folder, a seeded random
// source and a fixed frame time; aim the player's look, press HUD buttons through the UI model,
// type into fields, hold axes and keys, advance game time, reload the day, and read the toasts,
// sounds and log. Every later feature is tested through it.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

struct HarnessOptions {
  std::filesystem::path saveDir;  // empty: a fresh temporary folder, removed afterwards
  // Tests repeat by default; empty seeds each start from the system's entropy (a script run
  // without --seed), so two runs differ.
  std::optional<uint64_t> seed = 1;
  float frameTime = 1.0f / 60.0f;
  // Start as a player whose save already has the new-game marker: no name panel, no start credit.
  bool returningPlayer = false;
  // Whether the ad stand-in's consent service asks for consent (the window's does): off, so the
  // consent form covers nothing a test presses unless the test asks for it.
  bool adConsentRequired = false;
};

// SIGTERM and SIGINT stop a run cleanly: the handler only records the signal; the frame loops
// and the script's lines end at their next check and the run cleans up as usual (the temporary
// save folder goes). StopSignal() is the signal received, 0 when none.
void StopOnSignals();
int StopSignal();

inline HarnessOptions ReturningPlayer() {
  HarnessOptions o;
  o.returningPlayer = true;
  return o;
}

struct PlayedSound {
  int clip;  // index in the scene's clip list, -1 when the clip is not in it
  double time;
};

// Numbers for the JSON the harness prints: floats by their shortest text.
nlohmann::json FloatJson(float v);
nlohmann::json VectorJson(const glm::vec3& v);

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // A fresh run of the program: a new engine, the game's statics as at program start, then the
  // scene, run until the shop's load has finished (or 10 s of game time for another scene).
  bool Start(const std::string& scene = "MainShopScene");
  // Like Start, through the start sequence of the executable ("Start", then the shop).
  bool StartFromBeginning();

  void Frames(int n);
  void Wait(float seconds);

  // Each returns false with `error` set when the target is missing, hidden or not usable.
  bool Press(const std::string& name);  // a button by object name or GlobalVariables field name
  // The index-th shown, interactable button of that name in the HUD's draw order (canvases by
  // sort order, then depth first, children in order: a list's rows top to bottom), so a script
  // reaches every catalogue card's buttons, which share their names.
  bool Press(const std::string& name, int index);
  bool Type(const std::string& name, const std::string& text);  // an input field: cleared, typed, end-edit
  bool Aim(const std::string& prefix, int index = 0);  // look at the index-th object named prefix*
  bool AimAt(const glm::vec3& point);                  // look at a point of the world
  // Taps the index-th shown object named prefix* that carries an InteractObject, as the
  // interact button does (a checkout item: its scan); false when the game refuses the tap.
  bool Interact(const std::string& prefix, int index = 0);
  // Taps the index-th interactable named prefix*: turns the view in use (the cashier view in
  // cashier mode) toward it, runs a frame, presses the interact button (PaymentState.cpp).
  bool Tap(const std::string& prefix, int index = 0);
  // Drags the shown slider of that name to the value (clamped to its range) through the UI.
  bool Slide(const std::string& name, float value);
  bool Axis(const std::string& name, float value);     // held until changed
  bool Key(const std::string& name);                   // pressed for the next frame
  bool Teleport(const glm::vec3& position);

  std::vector<std::pair<std::string, glm::vec3>> Objects(const std::string& prefix) const;
  // The text of the index-th shown label of that name (draw order, as for Press), as it holds it.
  std::optional<std::string> Text(const std::string& name, int index = 0);
  // One line of state; toasts and sounds since the previous call.
  nlohmann::json State();
  nlohmann::json Keys(const std::string& file = {}) const;
  // The next day's scene load ("Blank", then the shop), run until the new load has finished.
  bool Reload();

  bool ShopLoaded() const;
  std::vector<std::string> Toasts() const;       // every toast shown since Start
  std::vector<PlayedSound> Sounds() const;       // every sound played since Start
  std::vector<int> SoundClips() const;
  const eng::Log& log() const { return eng::E().log; }
  std::vector<std::string> Errors() const;       // error lines of the log since Start
  const std::filesystem::path& saveDir() const { return saveDir_; }
  eng::GameObject* Player() const;
  eng::GameObject* PlayerCamera() const;

  std::string error;

 private:
  bool RunUntilShopLoaded(float maxSeconds);
  void CaptureSounds();
  eng::GameObject* FindButtonObject(const std::string& name) const;
  bool PressObject(eng::GameObject* g, const std::string& name);

  HarnessOptions options_;
  std::filesystem::path saveDir_;
  bool ownsDir_ = false;
  std::vector<PlayedSound> sounds_;
  size_t stateToasts_ = 0;
  size_t stateSounds_ = 0;
  size_t logStart_ = 0;
};
