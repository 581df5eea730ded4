#pragma once
// The harness's view of the upgrades, the settings and the ad stand-in, for State().
#include <nlohmann/json.hpp>

namespace harness {

// The bought upgrades and the shop colour (as the walls wear it).
nlohmann::json UpgradesJson();
// Music, render scale, frame-rate target and the look sensitivities, as in force now.
nlohmann::json SettingsJson();
// Each format's ad (loaded, loading), the ad on the screen, the consent status and form, and
// whether the reward button shows.
nlohmann::json AdsJson();

}  // namespace harness
