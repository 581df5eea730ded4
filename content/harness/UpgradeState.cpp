/*
 * Builds three independent JSON objects, for upgrades, settings and ads, from static fields and
 * live engine objects. No result is kept between calls: each call looks its sources up again. A
 * source object that is not there turns into null or false in the output, so the state line can be
 * written at any point of a scene's life.
 */
#include "content/harness/UpgradeState.h"

#include "ads/AdsHandler.h"
#include "content/harness/Harness.h"
#include "engine/ads/AdService.h"
#include "engine/audio/BackgroundMusic.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "player/FPK_CameraController.h"
#include "player/MouseLook.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"

using nlohmann::json;

namespace harness {

json UpgradesJson() {
  json u = {{"shopExpand", SaveGameData::shopExpand},
            {"shopExpandLV2", SaveGameData::shopExpandLV2},
            {"canColor", SaveGameData::canColor}};
  const SaveGameData* save = SaveGameData::SaveGameGlobal.get();
  const eng::MeshRenderer* wall = nullptr;
  // Takes the first material handle that still resolves. The assignment inside the condition also
  // stores the failed lookups, so wall ends as null when none resolves, and the colour is then
  // null.
  if (save)
    for (const auto& r : save->ShopMaterial)
      if ((wall = r.get())) break;
  u["color"] = wall ? json::array({FloatJson(wall->color.r), FloatJson(wall->color.g), FloatJson(wall->color.b)})
                    : json(nullptr);
  // A wall handle that resolves to nothing reads false; null is kept for the case where there is
  // no save object at all.
  auto shown = [](const eng::ObjRef& r) { return json(r.get() ? r->activeInHierarchy() : false); };
  u["wallShown"] = save ? shown(save->removeWall) : json(nullptr);
  u["wallLV2Shown"] = save ? shown(save->removeWallLV2) : json(nullptr);
  return u;
}

json SettingsJson() {
  const eng::BackgroundMusic* music = eng::E().FindObjectOfType<eng::BackgroundMusic>(false);
  // No music object and one that is not playing both read false.
  json s = {{"music", music != nullptr && music->isPlaying()},
            {"renderScale", FloatJson(eng::RenderSettings::Get().renderScale())},
            {"frameTarget", eng::E().time.targetFrameRate}};
  const GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  const FPK_CameraController* cam = g ? g->cameraController.get() : nullptr;
  s["lookSensitivity"] = cam ? json::array({FloatJson(cam->v2_Sensitivity.x), FloatJson(cam->v2_Sensitivity.y)})
                             : json(nullptr);
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  const MouseLook* look = shop ? shop->shopMouse.get() : nullptr;
  s["cashierSensitivity"] = look ? FloatJson(look->mouseSensitivity) : json(nullptr);
  return s;
}

json AdsJson() {
  const eng::AdService& ads = eng::AdService::Get();
  const AdsHandler* h = eng::E().FindObjectOfType<AdsHandler>(true);
  // An id of 0 means no ad is held, so CanShow is not asked about it. The loading flag goes by
  // format alone and can be true with no id held.
  auto format = [&](eng::AdFormat f, eng::AdId held) {
    return json{{"loaded", held != 0 && ads.CanShow(held)}, {"loading", ads.Loading(f)}};
  };
  json a = {{"interstitial", format(eng::AdFormat::Interstitial, h ? h->interstitialAd : 0)},
            {"rewarded", format(eng::AdFormat::Rewarded, h ? h->rewardedAd : 0)}};
  // showingFormat() is dereferenced here, so it is read only once showing() has said that an ad is
  // up.
  if (ads.showing())
    a["showing"] = {{"format", eng::ToString(*ads.showingFormat())}, {"secondsLeft", FloatJson(ads.secondsLeft())}};
  else
    a["showing"] = nullptr;
  a["consent"] = eng::ToString(ads.consentStatus());
  a["consentFormShown"] = ads.consentFormShowing();
  const eng::GameObject* button = h ? h->rewardObject.get() : nullptr;
  a["rewardButton"] = button != nullptr && button->activeInHierarchy();
  return a;
}

}  // namespace harness
