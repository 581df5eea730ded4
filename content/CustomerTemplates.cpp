// The customer templates "Customer A" .. "Customer D": low-poly people of several heights and
// colours, each standing on its origin facing +Z, with a capsule collider (tag "NPC"), a nav
// agent, an animator whose states pose the limbs (CustomerPose), hair styles to choose from, a
// hand anchor, a middle point at the waist, a basket (hidden until the entrance) with its item
// places and a paper bag (hidden until it has paid at a side cashier).
#include <string>
#include <vector>

#include "content/CustomerPose.h"
#include "content/Geometry.h"
#include "content/Templates.h"
#include "customers/CheckoutItemParts.h"
#include "customers/InteractObject.h"
#include "customers/NPC.h"
#include "customers/npcChooser.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

// What differs from one customer to the next. The scale goes to the body and the collider height,
// and the shirt colour also colours the sleeves and the cap.
struct Look {
  const char* name;
  float scale;
  eng::Color skin, shirt, pants, hair;
};

// Adds a coloured shape on its own child object. The size goes to the renderer and not to the
// object's scale, so the returned object keeps the scale AddPoint gave it.
eng::GameObject* Part(eng::GameObject* parent, const char* name, eng::Primitive shape, glm::vec3 pos, glm::vec3 size,
                      eng::Color c) {
  eng::GameObject* g = AddPoint(parent, name, pos);
  g->AddComponent<eng::MeshRenderer>(shape, c, size);
  return g;
}

// Builds three head coverings, all hidden, and lists them with the chooser; until one is switched
// on the head is bare. They hang under the head pivot, so they turn with the look.
void AddHairStyles(eng::GameObject* head, const Look& l, npcChooser* chooser) {
  eng::GameObject* shortHair = AddPoint(head, "HairShort", {0.0f, 0.0f, 0.0f});
  Part(shortHair, "Crown", eng::Primitive::Sphere, {0.0f, 0.22f, -0.015f}, {0.235f, 0.15f, 0.245f}, l.hair);
  eng::GameObject* longHair = AddPoint(head, "HairLong", {0.0f, 0.0f, 0.0f});
  Part(longHair, "Crown", eng::Primitive::Sphere, {0.0f, 0.22f, -0.01f}, {0.245f, 0.16f, 0.25f}, l.hair);
  Part(longHair, "Back", eng::Primitive::Box, {0.0f, 0.08f, -0.1f}, {0.23f, 0.3f, 0.07f}, l.hair);
  eng::GameObject* cap = AddPoint(head, "Cap", {0.0f, 0.0f, 0.0f});
  Part(cap, "Dome", eng::Primitive::Sphere, {0.0f, 0.23f, 0.0f}, {0.24f, 0.14f, 0.25f}, l.shirt);
  Part(cap, "Visor", eng::Primitive::Box, {0.0f, 0.2f, 0.13f}, {0.2f, 0.02f, 0.1f}, l.shirt);
  for (eng::GameObject* style : {shortHair, longHair, cap}) {
    style->SetActive(false);
    chooser->npcList.push_back(style->self());
  }
}

// A limb hanging from its pivot: the pivot turns, the limb and its end follow.
eng::GameObject* Limb(eng::GameObject* parent, const char* name, glm::vec3 pivot, float length, float thick,
                      eng::Color c) {
  eng::GameObject* p = AddPoint(parent, name, pivot);
  // Centred half a length below the pivot so that the limb's top sits on it: a leg of 0.86 is
  // centred at -0.43 and ends at -0.86. Centred on the pivot, it would spin about its middle.
  Part(p, "Limb", eng::Primitive::Capsule, {0.0f, -length * 0.5f, 0.0f}, {thick, length, thick}, c);
  return p;
}

eng::GameObject* BuildBasket(eng::GameObject* hand, NPC* npc) {
  eng::GameObject* basket = AddPoint(hand, "Basket", {0.0f, -0.7f, 0.05f});
  const eng::Color red = Rgb(0.8f, 0.15f, 0.12f);
  Part(basket, "Tub", eng::Primitive::Box, {0.0f, -0.1f, 0.0f}, {0.24f, 0.16f, 0.36f}, red);
  Part(basket, "Handle", eng::Primitive::Box, {0.0f, 0.02f, 0.0f}, {0.02f, 0.08f, 0.3f}, red);
  for (int i = 0; i < 4; ++i) {
    // Gives z = -0.12, -0.04, 0.04 and 0.12, four places evenly spread along the tub.
    const float z = -0.12f + 0.08f * float(i);
    eng::GameObject* low = AddPoint(basket, ("LowTier" + std::to_string(i)).c_str(), {-0.05f, -0.02f, z});
    eng::GameObject* high = AddPoint(basket, ("HighTier" + std::to_string(i)).c_str(), {0.05f, -0.02f, z});
    high->SetLocalScale(glm::vec3(0.45f));
    low->SetLocalScale(glm::vec3(0.45f));
    // Index i in both lists means the same z. The two tiers lie side by side at one height, at x =
    // -0.05 and 0.05.
    npc->basketSlotsLowTier.push_back(low->self());
    npc->basketSlotsHighTier.push_back(high->self());
  }
  basket->SetActive(false);
  return basket;
}

// What the customer holds out to pay, in its right hand: hidden until every item is scanned.
eng::ObjRef PaymentProp(eng::GameObject* hand, const char* name, glm::vec3 size, eng::Color c, bool card) {
  eng::GameObject* prop = AddPoint(hand, name, {0.0f, -0.04f, 0.08f});
  Part(prop, "Face", eng::Primitive::Box, {0.0f, 0.0f, 0.0f}, size, c);
  // The touch box is 0.02 larger than the prop on each axis: the card's 0.086 x 0.054 x 0.008
  // becomes 0.106 x 0.074 x 0.028.
  prop->AddComponent<eng::BoxCollider>()->SetSize(size + glm::vec3(0.02f));
  prop->SetLayer(customers::kInteractableLayer);
  auto* tap = prop->AddComponent<InteractObject>();
  // Exactly one of the two flags is set, so a tap can tell the card from the cash.
  tap->BankCard = card;
  tap->CashHandy = !card;
  prop->SetActive(false);
  return prop->self();
}

// The state names must match the strings CustomerPose::Apply compares; a name it does not know
// shows the rest pose.
void AddStates(eng::Animator* a) {
  struct S {
    const char* name;
    float length;
    bool loop;
  };
  for (const S& s : {S{"Movement", 0.9f, true}, S{"HipWait", 3.0f, true}, S{"HipWaitNoMirror", 3.0f, true},
                     S{"HipWaitAlternative", 4.0f, true}, S{"LowPick", 2.6f, false}, S{"MiddlePick", 1.8f, false},
                     S{"HighPick", 1.4f, false}, S{"HoldCard", 1.0f, true}}) {
    const std::string name = s.name;
    // The name is captured by value because the callback outlives this loop. The pose is looked up
    // on the object passed in, not on the template being built, so each customer moves its own
    // limbs.
    a->AddState(name, s.length, s.loop).pose = [name](eng::GameObject& obj, float t) {
      if (auto* p = obj.GetComponent<CustomerPose>()) p->Apply(name, t);
    };
  }
  a->AddLayer("Bag", 0.0f);
  // This state gets no pose callback, so it never calls Apply and leaves the limbs to the states
  // above.
  a->AddState("NoBag", 1.0f, true, 1);
}

// Puts the components on the root first, then builds the body as a tree of pivots, and last hands
// the finished pivots and props to the pose and the NPC.
void BuildCustomer(const Look& l) {
  eng::GameObject* root = eng::E().CreateTemplate(l.name);
  root->tag = "NPC";
  auto* agent = root->AddComponent<eng::NavMeshAgent>();
  agent->speed = 1.4f;
  auto* capsule = root->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(0.25f);
  // The root itself is not scaled, so the height is scaled here: 1.75 * 0.92 gives 1.61 for the
  // second look. Centring it at half its height keeps the capsule's foot on the origin.
  capsule->SetHeight(1.75f * l.scale);
  capsule->SetCenter({0.0f, capsule->height * 0.5f, 0.0f});
  root->AddComponent<eng::AudioSource>();
  auto* pose = root->AddComponent<CustomerPose>();
  AddStates(root->AddComponent<eng::Animator>());
  auto* chooser = root->AddComponent<npcChooser>();
  auto* npc = root->AddComponent<NPC>();

  eng::GameObject* body = AddPoint(root, "Body", {0.0f, 0.0f, 0.0f});
  // Scaling the body instead of the root leaves the collider and the agent out of it; every limb
  // below inherits it.
  body->SetLocalScale(glm::vec3(l.scale));
  eng::GameObject* hipL = Limb(body, "HipL", {-0.1f, 0.92f, 0.0f}, 0.86f, 0.15f, l.pants);
  eng::GameObject* hipR = Limb(body, "HipR", {0.1f, 0.92f, 0.0f}, 0.86f, 0.15f, l.pants);
  const eng::Color shoe = Rgb(0.15f, 0.12f, 0.1f);
  // Puts the sole on the ground: hip 0.92 minus 0.88 is 0.04, which is half the shoe's height. A
  // change to the hip height or the leg length has to keep this sum.
  Part(hipL, "Shoe", eng::Primitive::Box, {0.0f, -0.88f, 0.04f}, {0.12f, 0.08f, 0.24f}, shoe);
  Part(hipR, "Shoe", eng::Primitive::Box, {0.0f, -0.88f, 0.04f}, {0.12f, 0.08f, 0.24f}, shoe);
  // Torso, arms and head hang under this pivot and follow a bend, while the legs hang under the
  // body and stay upright.
  eng::GameObject* waist = AddPoint(body, "Waist", {0.0f, 0.9f, 0.0f});
  Part(waist, "Torso", eng::Primitive::Box, {0.0f, 0.3f, 0.0f}, {0.4f, 0.56f, 0.22f}, l.shirt);
  Part(waist, "Belt", eng::Primitive::Box, {0.0f, 0.03f, 0.0f}, {0.38f, 0.06f, 0.21f}, l.pants);
  eng::GameObject* shoulderL = Limb(waist, "ShoulderL", {-0.25f, 0.55f, 0.0f}, 0.6f, 0.11f, l.shirt);
  eng::GameObject* shoulderR = Limb(waist, "ShoulderR", {0.25f, 0.55f, 0.0f}, 0.6f, 0.11f, l.shirt);
  Part(shoulderL, "HandL", eng::Primitive::Sphere, {0.0f, -0.62f, 0.0f}, glm::vec3(0.1f), l.skin);
  Part(shoulderR, "HandR", eng::Primitive::Sphere, {0.0f, -0.62f, 0.0f}, glm::vec3(0.1f), l.skin);
  eng::GameObject* head = AddPoint(waist, "Head", {0.0f, 0.6f, 0.0f});
  Part(head, "Neck", eng::Primitive::Cylinder, {0.0f, 0.02f, 0.0f}, {0.09f, 0.08f, 0.09f}, l.skin);
  Part(head, "Face", eng::Primitive::Sphere, {0.0f, 0.16f, 0.0f}, {0.21f, 0.25f, 0.22f}, l.skin);
  const eng::Color eye = Rgb(0.08f, 0.08f, 0.1f);
  Part(head, "EyeL", eng::Primitive::Box, {-0.045f, 0.19f, 0.105f}, {0.03f, 0.025f, 0.01f}, eye);
  Part(head, "EyeR", eng::Primitive::Box, {0.045f, 0.19f, 0.105f}, {0.03f, 0.025f, 0.01f}, eye);
  Part(head, "Nose", eng::Primitive::Box, {0.0f, 0.15f, 0.11f}, {0.03f, 0.05f, 0.03f}, l.skin);
  AddHairStyles(head, l, chooser);

  pose->waist = waist->self();
  pose->hipL = hipL->self();
  pose->hipR = hipR->self();
  pose->shoulderL = shoulderL->self();
  pose->shoulderR = shoulderR->self();
  pose->head = head->self();
  // Taken from the agent so that the legs reach their full swing at exactly its top speed.
  pose->walkSpeed = agent->speed;
  // Attached to the body and not to the waist, so it stays in place while the customer bends.
  npc->MiddlePoint = AddPoint(body, "MiddlePoint", {0.0f, 1.0f, 0.0f})->self();
  // Under the right shoulder pivot, so the card, the cash and the paper bag follow the arm that
  // HoldCard raises.
  npc->NPC_Hand = AddPoint(shoulderR, "NPC_Hand", {0.0f, -0.64f, 0.05f})->self();
  npc->Basket = BuildBasket(shoulderL, npc)->self();
  eng::GameObject* hand = npc->NPC_Hand.get();
  npc->BankCard = PaymentProp(hand, "BankCard", {0.086f, 0.054f, 0.008f}, Rgb(0.15f, 0.3f, 0.75f), true);
  npc->CashHandy = PaymentProp(hand, "CashHandy", {0.155f, 0.066f, 0.01f}, Rgb(0.45f, 0.7f, 0.4f), false);
  // The paper bag the customer carries out once it has paid.
  eng::GameObject* bag = AddPoint(hand, "Bag", {0.0f, -0.2f, 0.05f});
  Part(bag, "Paper", eng::Primitive::Box, {0.0f, 0.0f, 0.0f}, {0.26f, 0.32f, 0.16f}, Rgb(0.72f, 0.58f, 0.4f));
  bag->SetActive(false);
  npc->Bag = bag->self();
}

}  // namespace

void BuildCustomerTemplates() {
  // The first template stands for all four, which are built together; renaming it means changing
  // this test, or every call would build them again.
  if (eng::E().FindTemplate("Customer A")) return;  // this engine has them
  // BuildCustomers looks these four names up and uses the results directly, so the names have to
  // agree with its list.
  const Look looks[] = {
      {"Customer A", 1.0f, Rgb(0.96f, 0.8f, 0.68f), Rgb(0.2f, 0.4f, 0.8f), Rgb(0.18f, 0.2f, 0.28f), Rgb(0.3f, 0.2f, 0.1f)},
      {"Customer B", 0.92f, Rgb(0.55f, 0.38f, 0.26f), Rgb(0.85f, 0.2f, 0.25f), Rgb(0.25f, 0.35f, 0.6f), Rgb(0.08f, 0.06f, 0.05f)},
      {"Customer C", 1.07f, Rgb(0.85f, 0.66f, 0.5f), Rgb(0.25f, 0.62f, 0.35f), Rgb(0.62f, 0.55f, 0.4f), Rgb(0.85f, 0.7f, 0.35f)},
      {"Customer D", 0.97f, Rgb(0.4f, 0.27f, 0.18f), Rgb(0.95f, 0.75f, 0.2f), Rgb(0.4f, 0.4f, 0.42f), Rgb(0.5f, 0.5f, 0.52f)},
  };
  for (const Look& l : looks) BuildCustomer(l);
}

}  // namespace content
