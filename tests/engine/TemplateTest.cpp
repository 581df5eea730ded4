// Templates: mutable, outside any scene, copied with their tree, current values and internal
// references pointing into the copy.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/EulerAngles.h"
#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

// The id tells copied slots apart: the template's two get 1 and 2, while the wall's slot keeps the
// default 0.
class Slot : public eng::Behaviour<Slot> {
 public:
  int id = 0;
};

// Holds each kind of handle the copy has to deal with: object and component references, single and
// in a list, to the root, to children and to something outside the tree. The two plain fields
// serve the test of copied values.
class Shelf : public eng::Behaviour<Shelf> {
 public:
  int price = 1;
  std::string label = "none";
  eng::ObjRef firstSlotObj;          // inside the tree
  eng::Ref<Slot> firstSlot;          // inside the tree
  std::vector<eng::Ref<Slot>> slots;  // inside the tree, in a list
  eng::ObjRef self;                  // the root itself
  eng::ObjRef outside;               // a scene object
  eng::Ref<Slot> outsideSlot;        // a component of a scene object
};

// A copy constructor written by hand, assigning the handles instead of copying them.
class Pointer : public eng::Behaviour<Pointer> {
 public:
  // Declaring a copy constructor suppresses the implicit default one, which
  // AddComponent<Pointer>() with no arguments needs.
  Pointer() = default;
  // The handles are default-constructed first and filled by assignment in the body, so remapping
  // that only caught copy construction of a handle would leave them pointing into the template.
  Pointer(const Pointer& o) : eng::Behaviour<Pointer>(o) {
    target = o.target;
    targetObj = o.targetObj;
  }
  eng::Ref<Slot> target;
  eng::ObjRef targetObj;
};

class PoseReader : public eng::Behaviour<PoseReader> {
 public:
  // Records the world position at the moment the hook runs, so a pose applied after the hooks
  // would show up as a wrong value.
  void Awake() override { seen = gameObject()->position(); }
  glm::vec3 seen{0.0f};
};

struct Built {
  eng::GameObject* tmpl;
  eng::GameObject* outside;
};

// Template "Shelf" with children "Slot 1", "Slot 2" and grandchild "Price Tag" under "Slot 2".
Built BuildShelf() {
  eng::GameObject* outside = E().CreateObject("Wall");
  auto* wallSlot = outside->AddComponent<Slot>();
  eng::GameObject* t = E().CreateTemplate("Shelf");
  eng::GameObject* s1 = E().CreateObject("Slot 1", t);
  eng::GameObject* s2 = E().CreateObject("Slot 2", t);
  eng::GameObject* tag = E().CreateObject("Price Tag", s2);
  // An inactive grandchild checks two things at once: that the copy keeps the inactive flag, and
  // that references held on an inactive object are remapped too.
  tag->SetActive(false);
  auto* slot1 = s1->AddComponent<Slot>();
  slot1->id = 1;
  auto* slot2 = s2->AddComponent<Slot>();
  slot2->id = 2;
  auto* shelf = t->AddComponent<Shelf>();
  shelf->firstSlotObj = s1;
  shelf->firstSlot = eng::Ref<Slot>(slot1);
  shelf->slots = {eng::Ref<Slot>(slot1), eng::Ref<Slot>(slot2)};
  shelf->self = t;
  shelf->outside = outside;
  shelf->outsideSlot = eng::Ref<Slot>(wallSlot);
  // These references run up to the tag's own parent and across to another branch, so they resolve
  // only if remapping knows the whole tree and not just the objects below the holder.
  auto* ptr = tag->AddComponent<Pointer>();
  ptr->target = eng::Ref<Slot>(slot2);
  ptr->targetObj = s1;
  return {t, outside};
}

}  // namespace

TEST(Template, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
  FreshEngine();
  auto [tmpl, outside] = BuildShelf();
  eng::GameObject* copy = E().Instantiate(tmpl);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, tmpl);
  EXPECT_FALSE(copy->IsTemplate());

  // Names: the root takes the template's name, children keep theirs exactly.
  EXPECT_EQ(copy->name, "Shelf");
  ASSERT_EQ(copy->childCount(), 2u);
  eng::GameObject* s1 = copy->GetChild(0);
  eng::GameObject* s2 = copy->GetChild(1);
  EXPECT_EQ(s1->name, "Slot 1");
  EXPECT_EQ(s2->name, "Slot 2");
  eng::GameObject* tag = s2->FindChild("Price Tag");
  ASSERT_NE(tag, nullptr);
  EXPECT_FALSE(tag->activeSelf());
  EXPECT_EQ(s1->parent().get(), copy);

  // Fetched from both trees so that the same fields can be compared: those of the copy must lead
  // into the copy, those of the template must still lead into the template.
  auto* shelf = copy->GetComponent<Shelf>();
  auto* tmplShelf = tmpl->GetComponent<Shelf>();
  ASSERT_NE(shelf, tmplShelf);
  EXPECT_EQ(shelf->firstSlotObj.get(), s1);
  EXPECT_EQ(shelf->firstSlot.get(), s1->GetComponent<Slot>());
  ASSERT_EQ(shelf->slots.size(), 2u);
  EXPECT_EQ(shelf->slots[0].get(), s1->GetComponent<Slot>());
  EXPECT_EQ(shelf->slots[1].get(), s2->GetComponent<Slot>());
  EXPECT_EQ(shelf->self.get(), copy);
  EXPECT_EQ(shelf->outside.get(), outside);  // outside references stay
  EXPECT_EQ(shelf->outsideSlot.get(), outside->GetComponent<Slot>());
  EXPECT_EQ(s2->GetComponent<Slot>()->id, 2);

  auto* ptr = tag->GetComponent<Pointer>();  // assigned, not copied, in its copy constructor
  EXPECT_EQ(ptr->target.get(), s2->GetComponent<Slot>());
  EXPECT_EQ(ptr->targetObj.get(), s1);

  // The template is untouched by the copy.
  EXPECT_EQ(tmplShelf->firstSlotObj.get(), tmpl->GetChild(0));
  EXPECT_EQ(tmplShelf->self.get(), tmpl);
}

TEST(Template, FieldsWrittenOnTheTemplateAreInTheCopyAndSurviveASceneLoad) {
  FreshEngine();
  // The builder is empty, so the load below does nothing but replace the scene, and whatever
  // survives it was kept by the engine.
  eng::Engine::RegisterScene("TemplateScene", [] {});
  eng::GameObject* tmpl = E().CreateTemplate("Box");
  tmpl->AddComponent<Shelf>();
  tmpl->GetComponent<Shelf>()->price = 7;
  tmpl->GetComponent<Shelf>()->label = "Cola";
  tmpl->SetLocalScale(glm::vec3(2.0f));

  eng::GameObject* a = E().Instantiate(tmpl);
  EXPECT_EQ(a->GetComponent<Shelf>()->price, 7);
  EXPECT_EQ(a->GetComponent<Shelf>()->label, "Cola");
  EXPECT_EQ(a->localScale, glm::vec3(2.0f));

  tmpl->GetComponent<Shelf>()->price = 9;  // later copies see the new value, earlier ones keep theirs
  eng::GameObject* b = E().Instantiate(tmpl);
  EXPECT_EQ(b->GetComponent<Shelf>()->price, 9);
  EXPECT_EQ(a->GetComponent<Shelf>()->price, 7);

  // No frame is running here, so the load is done when the call returns. The template must come
  // back as the same object, not as an equal one rebuilt under its name.
  E().LoadSceneNow("TemplateScene");
  ASSERT_EQ(E().FindTemplate("Box"), tmpl);
  EXPECT_EQ(tmpl->GetComponent<Shelf>()->price, 9);
  EXPECT_EQ(tmpl->GetComponent<Shelf>()->label, "Cola");
  EXPECT_EQ(E().Instantiate(tmpl)->GetComponent<Shelf>()->price, 9);
}

TEST(Template, CopyRunsCreationHooksBeforeReturningTemplateNone) {
  FreshEngine();
  eng::GameObject* tmpl = E().CreateTemplate("T");
  tmpl->AddComponent<Recorder>("root");
  eng::GameObject* hidden = E().CreateObject("Hidden", tmpl);
  hidden->AddComponent<Recorder>("hidden");
  // Hiding the object after adding its Recorder journals nothing, because hooks don't run inside a
  // template.
  hidden->SetActive(false);
  E().CreateObject("Shown", tmpl)->AddComponent<Recorder>("shown");
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), Lines{});

  // Hooks run within Instantiate, object by object: the root gets both Awake and OnEnable before
  // the next active child gets its Awake. The hidden child is skipped.
  eng::GameObject* copy = E().Instantiate(tmpl);
  EXPECT_EQ(TakeJournal(), (Lines{"root:Awake", "root:OnEnable", "shown:Awake", "shown:OnEnable"}));
  // Start waits for the next frame, and both Starts come before the first Update.
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"root:Start", "shown:Start", "root:Update", "shown:Update"}));
  // Activation runs the postponed Awake and OnEnable inside SetActive, without waiting for a
  // frame.
  copy->FindChild("Hidden")->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"hidden:Awake", "hidden:OnEnable"}));
}

TEST(Template, CopyAtAPoseIsPlacedBeforeItsHooksAndUnderAParentKeepsItsLocalPose) {
  FreshEngine();
  eng::GameObject* tmpl = E().CreateTemplate("T");
  tmpl->SetLocalPosition({1, 2, 3});
  tmpl->AddComponent<PoseReader>();

  // The given position replaces the template's (1, 2, 3) and is not added to it. The angles are
  // compared with a tolerance, since they pass through a quaternion and back.
  eng::GameObject* placed = E().Instantiate(tmpl, {10, 0, 5}, eng::QuatFromEuler({0, 90, 0}));
  EXPECT_EQ(placed->GetComponent<PoseReader>()->seen, glm::vec3(10, 0, 5));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(placed->eulerAngles(), glm::vec3(0, 90, 0), 1e-3f)));
  EXPECT_EQ(tmpl->localPosition, glm::vec3(1, 2, 3));  // the template keeps its own pose

  eng::GameObject* parent = E().CreateObject("Parent");
  parent->SetLocalPosition({100, 0, 0});
  // With a parent and no pose, the template's position is read as local: (100, 0, 0) plus (1, 2,
  // 3) puts the copy at (101, 2, 3) in the world, already when Awake runs.
  eng::GameObject* under = E().Instantiate(tmpl, parent);
  EXPECT_EQ(under->parent().get(), parent);
  EXPECT_EQ(under->localPosition, glm::vec3(1, 2, 3));
  EXPECT_EQ(under->GetComponent<PoseReader>()->seen, glm::vec3(101, 2, 3));
}

// The copy's creation hook sees the template with its own pose, and what it writes on the
// template stays (a spawner that makes a plain sibling copy, or moves the template on).
TEST(Template, CopyAtAPoseLeavesTheTemplateAloneDuringItsHooks) {
  // The template is read before it is written, so seenTemplate shows whether the pose asked for
  // the copy had leaked onto the template.
  struct Spawner : eng::Behaviour<Spawner> {
    void Awake() override {
      eng::GameObject* t = E().FindTemplate("T");
      seenTemplate = t->localPosition;
      if (Armed()) {
        // Must be cleared before the nested Instantiate: the sibling carries a Spawner as well,
        // and its Awake would otherwise copy the template again without end.
        Armed() = false;
        t->SetLocalPosition({7, 7, 7});
        sibling = E().Instantiate(t)->position();
      }
    }
    // One flag shared by all copies, as a plain member would be separate in each. It sits in a
    // function because a local class can't have static data members.
    static bool& Armed() {
      static bool armed = false;
      return armed;
    }
    glm::vec3 seenTemplate{0.0f}, sibling{0.0f};
  };
  FreshEngine();
  eng::GameObject* tmpl = E().CreateTemplate("T");
  tmpl->SetLocalPosition({1, 2, 3});
  tmpl->AddComponent<Spawner>();
  Spawner::Armed() = true;
  // The quaternion takes w first, so this is the identity rotation.
  eng::GameObject* placed = E().Instantiate(tmpl, {10, 0, 5}, glm::quat(1, 0, 0, 0));
  auto* s = placed->GetComponent<Spawner>();
  EXPECT_EQ(s->seenTemplate, glm::vec3(1, 2, 3));
  EXPECT_EQ(s->sibling, glm::vec3(7, 7, 7));
  EXPECT_EQ(placed->position(), glm::vec3(10, 0, 5));
  EXPECT_EQ(tmpl->localPosition, glm::vec3(7, 7, 7));  // the hook's write on the template stays
}

// The copy itself is active, but its parent is not, so Awake and OnEnable are held back until the
// parent is shown.
TEST(Template, CopyUnderAHiddenParentWaitsForItsCreationHooks) {
  FreshEngine();
  eng::GameObject* tmpl = E().CreateTemplate("T");
  tmpl->AddComponent<Recorder>("copy");
  eng::GameObject* parent = E().CreateObject("Closed");
  parent->SetActive(false);
  E().Instantiate(tmpl, parent);
  EXPECT_EQ(TakeJournal(), Lines{});
  parent->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"copy:Awake", "copy:OnEnable"}));
}

TEST(Template, ComponentsAddedAtRunTimeAndMissingTemplate) {
  FreshEngine();
  eng::GameObject* tmpl = E().CreateTemplate("T");
  eng::GameObject* copy = E().Instantiate(tmpl);
  // On an active scene object the creation hooks run inside AddComponent, and the template gains
  // nothing from a component added to its copy.
  copy->AddComponent<Recorder>("added");
  EXPECT_EQ(TakeJournal(), (Lines{"added:Awake", "added:OnEnable"}));
  EXPECT_EQ(tmpl->GetComponent<Recorder>(), nullptr);

  // A null template gives null and an error in the log instead of a crash.
  EXPECT_EQ(E().Instantiate(nullptr), nullptr);
  EXPECT_TRUE(E().log.Contains("template is missing", eng::LogLevel::Error));
}

TEST(Template, CopyUnderATemplateBecomesPartOfIt) {
  FreshEngine();
  eng::GameObject* item = E().CreateTemplate("Item");
  item->AddComponent<Recorder>("item");
  eng::GameObject* shelf = E().CreateTemplate("Shelf");
  // A template as the parent makes the copy part of that template, so its hooks stay silent until
  // the shelf itself is copied into the scene.
  eng::GameObject* stocked = E().Instantiate(item, shelf);
  EXPECT_TRUE(stocked->IsTemplate());
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), Lines{});  // no hooks inside a template

  eng::GameObject* copy = E().Instantiate(shelf);
  ASSERT_EQ(copy->childCount(), 1u);
  EXPECT_FALSE(copy->GetChild(0)->IsTemplate());
  EXPECT_EQ(TakeJournal(), (Lines{"item:Awake", "item:OnEnable"}));
}
