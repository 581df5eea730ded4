#pragma once
// Tuning values of the content, read from their JSON data file. Each value is required and
// checked against its range; problems are reported by section and key.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TuningFile {
  struct Player {
    float eyeHeight = 1.65f;        // camera above the feet, standing
    float capsuleHeight = 1.8f;     // the standing height
    float capsuleRadius = 0.35f;
    float walkSpeed = 3.0f;         // metres per second
    float runSpeed = 5.5f;
    float jumpSpeed = 4.5f;
    float gravity = 15.0f;          // metres per second squared
    float crouchHeight = 1.1f;
    float crouchSpeedMultiplier = 0.5f;
    float crawlHeight = 0.6f;
    float crawlSpeedMultiplier = 0.3f;
    float heightChangeSpeed = 5.0f;  // a stance change takes 1 / this seconds
    float handsBlendSpeed = 4.0f;    // the carrying hands' walk blend, per second
  } player;
  struct Look {
    float sensitivityX = 1.5f;  // degrees per unit of look drag (0.1 reference px)
    float sensitivityY = 1.5f;
    float smoothX = 0.04f;      // seconds
    float smoothY = 0.04f;
    float minPitch = -80.0f;    // degrees, negative looks up
    float maxPitch = 80.0f;
  } look;
  struct Toasts {
    float lifeSeconds = 3.0f;  // from creation to removal
    float fadeSeconds = 0.6f;  // at the end of its life
    int maxVisible = 5;        // the newest ones show when more arrive at once
  } toasts;
  struct Upgrades {
    int64_t expandCents = 250000;     // the first expansion
    int64_t expandLV2Cents = 500000;  // the second
    int64_t colorCents = 80000;       // shop colouring
  } upgrades;
  struct Vending {
    int64_t HourRate = 2000;    // cents: each machine's refill fee, every 1200 s
    int64_t ProfitRate = 1250;  // cents: credited per customer visit
  } vending;
  struct Settings {
    std::string inviteLink = "https://cornershop.example/invite";  // the community button's
  } settings;
  struct Ads {
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    float loadSeconds = 1.0f;  // the stand-in's delay before a load reports
    float showSeconds = 5.0f;  // its ads' countdown before the close button (and the reward)
  } ads;

  std::vector<std::string> errors;

  static TuningFile Read(const std::filesystem::path& path);
  static TuningFile Parse(const std::string& text, const std::string& source);
};
