/*
 * Draws one index, then walks the list once, activating the model there and destroying the others;
 * dead entries are skipped.
 */
#include "customers/npcChooser.h"

void npcChooser::Start() {
  if (npcList.empty()) return;
  const int k = eng::Random::Range(0, int(npcList.size()));
  for (size_t i = 0; i < npcList.size(); ++i) {
    eng::GameObject* model = npcList[i].get();
    if (!model) continue;
    if (int(i) == k)
      model->SetActive(true);
    else
      eng::E().Destroy(model);
  }
}
