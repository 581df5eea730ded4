// Delayed calls and messages, addressed to a method by name through the class's table.
#include <gtest/gtest.h>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

class Caller : public eng::Behaviour<Caller> {
 public:
  // Writes the frame number, so a test can check in which frame the call came.
  void Ping() { Note("ping " + std::to_string(E().time.frameCount)); }
  void MoveTo(int where) { Note("caller moves to " + std::to_string(where)); }
  const eng::MethodTable* Methods() const override {
    // Names given to Invoke and SendMessage are looked up here; an ENG_METHOD_ARG entry also takes
    // the message's argument.
    static const eng::MethodTable t{ENG_METHOD(Caller, Ping), ENG_METHOD_ARG(Caller, MoveTo, int)};
    return &t;
  }
};

class Other : public eng::Behaviour<Other> {
 public:
  // Same name as in Caller but without a parameter: a message sent with an argument still reaches
  // it, and the argument is dropped.
  void MoveTo() { Note("other moves"); }
  const eng::MethodTable* Methods() const override {
    static const eng::MethodTable t{ENG_METHOD(Other, MoveTo)};
    return &t;
  }
};

class Deaf : public eng::Behaviour<Deaf> {};

Caller* MakeCaller() { return E().CreateObject("Caller")->AddComponent<Caller>(); }

}  // namespace

TEST(Invoke, RunsInTheFirstFrameThatReachesItsDelay) {
  FreshEngine();
  Caller* c = MakeCaller();
  c->Invoke("Ping", 0.2f);
  EXPECT_TRUE(c->IsInvoking("Ping"));
  // 0.2 s at 60 Hz is 12 frames. The two extra frames show that the call does not repeat, and
  // leave the count at 14, so the zero delay below lands in 15.
  RunFrames(14);
  EXPECT_EQ(TakeJournal(), (Lines{"ping 12"}));
  EXPECT_FALSE(c->IsInvoking("Ping"));
  c->Invoke("Ping", 0.0f);  // zero: the next frame, never the current one
  EXPECT_EQ(TakeJournal(), Lines{});
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"ping 15"}));
}

TEST(Invoke, RepeatsUntilCancelled) {
  FreshEngine();
  Caller* c = MakeCaller();
  // 0.1 s is 6 frames and 0.25 s is 15, so the fourth call would come in frame 51, after the 40
  // run here.
  c->InvokeRepeating("Ping", 0.1f, 0.25f);  // frames 6, 21, 36
  RunFrames(40);
  EXPECT_EQ(TakeJournal(), (Lines{"ping 6", "ping 21", "ping 36"}));
  c->CancelInvoke("Ping");
  // Frames 41 to 70 would hold the calls of 51 and 66 if the repeat were still pending.
  RunFrames(30);
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST(Invoke, DiesWithItsObjectButNotWhenHiddenOrSwitchedOff) {
  FreshEngine();
  Caller* hidden = MakeCaller();
  Caller* off = MakeCaller();
  Caller* destroyed = MakeCaller();
  for (Caller* c : {hidden, off, destroyed}) c->Invoke("Ping", 0.1f);
  hidden->gameObject()->SetActive(false);
  off->SetEnabled(false);
  // Destroying after frame 1 leaves time for the teardown before the calls fall due in frame 6.
  RunFrames(1);
  E().Destroy(destroyed->gameObject());
  RunFrames(10);
  EXPECT_EQ(TakeJournal(), (Lines{"ping 6", "ping 6"}));  // the hidden and the switched-off one
}

TEST(Invoke, CancelAllAndUnknownMethod) {
  FreshEngine();
  Caller* c = MakeCaller();
  c->Invoke("Ping", 0.1f);
  c->Invoke("Ping", 0.2f);
  // Without a name this drops both pending calls, those due in frames 6 and 12.
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking("Ping"));
  // The name is not in the table: nothing runs and the log gets an error, whereas SendMessage with
  // a name nobody has stays silent.
  c->Invoke("Nope", 0.0f);
  RunFrames(20);
  EXPECT_EQ(TakeJournal(), Lines{});
  EXPECT_TRUE(E().log.Contains("no method Nope", eng::LogLevel::Error));
}

TEST(Invoke, RefusedOnATemplate) {
  FreshEngine();
  auto* c = E().CreateTemplate("T")->AddComponent<Caller>();
  c->Invoke("Ping", 0.0f);
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), Lines{});
  EXPECT_TRUE(E().log.Contains("refused on a template", eng::LogLevel::Error));
}

TEST(Message, ReachesEveryComponentWithTheMethodAtOnce) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Item");
  g->AddComponent<Caller>();
  g->AddComponent<Deaf>();
  g->AddComponent<Other>();
  g->AddComponent<Caller>()->SetEnabled(false);  // switched off: still a receiver
  EXPECT_TRUE(g->SendMessage("MoveTo", 4));
  EXPECT_EQ(TakeJournal(), (Lines{"caller moves to 4", "other moves", "caller moves to 4"}));
  EXPECT_TRUE(g->SendMessage("MoveTo"));  // no argument: the parameter's default
  EXPECT_EQ(TakeJournal(), (Lines{"caller moves to 0", "other moves", "caller moves to 0"}));
}

TEST(Message, NobodyHasItIsSilent) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Item");
  g->AddComponent<Deaf>();
  EXPECT_FALSE(g->SendMessage("MoveTo"));
  EXPECT_EQ(E().log.CountErrors(), 0u);
}
