#pragma once
// Application services: opening a link in the system browser and the target frame rate. (The
// render scale is the render pipeline's: RenderSettings.)
//
// OpenLink accepts only what IsOpenableLink allows; anything else is refused with an error
// logged. An accepted link is recorded; outside headless runs it is also handed to xdg-open as
// a single argument (fork and exec, no shell; found in absolute PATH entries only), without
// waiting for the browser.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class AppServices : public Module {
 public:
  bool OpenLink(std::string_view url);
  const std::vector<std::string>& openedLinks() const { return opened_; }

  void SetTargetFrameRate(int fps);  // -1: as fast as the display allows
  int targetFrameRate() const;

  static AppServices& Get() { return Engine::Get().Get<AppServices>(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace eng
