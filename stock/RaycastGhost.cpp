#include "stock/RaycastGhost.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "player/Raycasting.h"
#include "stock/GridOnGround.h"
#include "stock/ShopFeedback.h"
#include "stock/SpawnBox.h"

// Registered on creation: a turn pressed before the ghost's first frame finds it.
void RaycastGhost::Awake() {
  if (GlobalVariables* g = stock::Hub()) g->globalGhost = ref();
}

void RaycastGhost::Start() {
  myCollider = gameObject()->GetComponent<eng::BoxCollider>();
  Speed = kFollowSeconds;
  if (GlobalVariables* g = stock::Hub()) {
    g->globalGhost = ref();
    if (eng::Button* place = g->PlaceItemButton.get())
      place->onClick.AddListener(
          [this] {
            GlobalVariables* hub = stock::Hub();
            if (SpawnBox* spawner = hub ? hub->spawnBox.get() : nullptr) spawner->SpawnCustomShelf(myType.get());
          },
          this);
  }
  gridComponent = eng::E().FindObjectOfType<GridOnGround>();
  StartRoutine(EnableCollider());
}

eng::Routine RaycastGhost::EnableCollider() {
  co_await eng::WaitSeconds{kColliderDelay};
  if (eng::BoxCollider* c = myCollider.get()) c->SetEnabled(true);
  contacts.clear();  // nothing from before the collider was on counts
  colliding = false;
}

glm::vec3 RaycastGhost::CalculateGridPosition(const glm::vec3& hitPoint) {
  const GridOnGround* grid = gridComponent.get();
  if (!grid) {
    if (!warnedNoGrid_) eng::Log::Error("RaycastGhost: no GridOnGround in the scene; the ghost follows the aim unsnapped");
    warnedNoGrid_ = true;
    return hitPoint;
  }
  return grid->Snap(hitPoint);
}

void RaycastGhost::OnTriggerEnter(eng::Collider& other) {
  contacts.Enter(other);
  colliding = true;
}

void RaycastGhost::OnTriggerExit(eng::Collider& other) {
  contacts.Exit(other);
  colliding = !contacts.empty();
}

// A contact torn down or switched off may not have reported its exit yet.
void RaycastGhost::PruneContacts() {
  contacts.Prune();
  colliding = !contacts.empty();
}

void RaycastGhost::Look(bool valid) {
  valid_ = valid;
  for (const auto& r : myRenderers)
    if (eng::MeshRenderer* m = r.get()) m->color = materials[valid ? 1 : 0];
}

void RaycastGhost::ShowRenderers() {
  for (const auto& r : myRenderers)
    if (eng::MeshRenderer* m = r.get()) m->SetEnabled(true);
}

void RaycastGhost::ShowPlace(bool on) {
  GlobalVariables* g = stock::Hub();
  if (eng::GameObject* place = g ? g->ghostPlace.get() : nullptr) place->SetActive(on);
}

// Its contacts are those of the last physics step: only a step taken after the ghost came to rest
// on its cell (and its turn ended) tells what it touches there. Until then a Place would set the
// fixture down mid-glide, over whatever the glide has not yet reached.
bool RaycastGhost::Settled() {
  GlobalVariables* g = stock::Hub();
  const eng::Time& t = eng::Time::Now();
  if (follow_.IsActive() || (g && g->rotateHappen)) {
    restSince_ = -1.0;
    return false;
  }
  if (restSince_ < 0.0) restSince_ = t.time;
  return t.time - restSince_ >= double(t.fixedDeltaTime) - eng::kTimeEpsilon;
}

void RaycastGhost::Update() {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  PruneContacts();
  // Hidden for the whole turn, also while the aim finds nothing.
  if (g->rotateHappen) ShowPlace(false);
  const eng::RaycastHit& hit = Raycasting::hit;
  if (!hit.collider || !hit.gameObject()) return;  // aimed at nothing: everything stays as it was
  const int layer = hit.layer;
  if (layer != Raycasting::kBuildableFloor && layer != Raycasting::kNonBuildable) {
    ShowPlace(false);
    Look(false);
    return;
  }
  const glm::vec3 cell = CalculateGridPosition(hit.point);
  ShowRenderers();
  // One glide per new cell: it arrives in Speed seconds whatever the frame rate.
  if (!following_ || cell != target_) {
    restSince_ = -1.0;
    follow_.Kill();
    follow_ = eng::Tweens::Move(gameObject(), cell, Speed).SetEase(tweenEase);
    target_ = cell;
    following_ = true;
  }
  const bool settled = Settled();
  if (colliding) {
    ShowPlace(false);
    Look(false);
  } else if (!settled) {
    ShowPlace(false);
  } else if (layer == Raycasting::kBuildableFloor) {
    ShowPlace(true);
    Look(true);
  } else {
    ShowPlace(false);
    Look(false);
  }
}

// A ghost that dies mid-turn never hears its turn end: the turn and the ghost are forgotten here,
// or every later ghost would hide Place for good.
void RaycastGhost::OnDestroy() {
  eng::Tweens::Kill(gameObject());
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  RaycastGhost* current = g->globalGhost.get();
  if (current && current != this) return;
  g->rotateHappen = false;
  g->globalGhost.reset();
}
