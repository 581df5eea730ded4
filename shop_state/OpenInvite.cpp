/*
 * Passes the configured link to the engine and lists Disco in its method table.
 */
#include "shop_state/OpenInvite.h"

#include "engine/services/AppServices.h"

void OpenInvite::Disco() { eng::AppServices::Get().OpenLink(link); }

const eng::MethodTable* OpenInvite::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(OpenInvite, Disco)};
  return &table;
}
