#pragma once
// The virtual keys of the first-person controls: the window's keyboard map, the HUD's touch
// buttons and scripts press them, the movement controller reads them. Only these names.
namespace eng::keys {

inline constexpr const char* kRun = "Run";        // run toggle (left Shift)
inline constexpr const char* kJump = "Jump";      // Space
inline constexpr const char* kCrouch = "Crouch";  // C
inline constexpr const char* kStand = "Stand";    // X
inline constexpr const char* kCrawl = "Crawl";    // Z

}  // namespace eng::keys
