// The hubs and the services: one object for the scene hubs and the save loader, one each for the
// toast and sound services. Wired to the rest of the scene by MainShopScene.
#include "content/ShopScene.h"
#include "content/SoundBank.h"
#include "engine/audio/AudioClipList.h"
#include "engine/audio/AudioSource.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/NotificationHandler.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"

namespace content {

void BuildHubs(ShopScene& s) {
  eng::Engine& e = eng::E();
  eng::GameObject* manager = e.CreateObject("GameManager", s.root);
  s.globals = manager->AddComponent<GlobalVariables>();
  s.shop = manager->AddComponent<ShopVariable>();
  s.save = manager->AddComponent<SaveGameData>();
  s.notifications = e.CreateObject("NotificationHandler", s.root)->AddComponent<NotificationHandler>();
}

void BuildSounds(ShopScene& s) {
  eng::GameObject* obj = eng::E().CreateObject("SFXHandler", s.root);
  obj->AddComponent<eng::AudioSource>();
  auto* list = obj->AddComponent<eng::AudioClipList>();
  list->clips = ShopClips();
  s.sfx = obj->AddComponent<SFXHandler>();
  s.sfx->clips = list->clips;
}

}  // namespace content
