// Static multicast events skip listeners whose component is gone or going.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

// The tests below share this one event, so each has to empty it before adding its own listeners;
// otherwise entries from an earlier test would still be counted.
eng::Event<int> s_moneyChanged;  // a true static, outliving every engine

class Listener : public eng::Behaviour<Listener> {
 public:
  void Listen(const std::string& label) {
    // Passing this makes the component the listener's owner, which lets the event skip the call
    // once that component is marked or torn down. label is captured by value because the lambda
    // outlives this call.
    s_moneyChanged.Add(this, [label](int v) { Note(label + " " + std::to_string(v)); });
  }
};

Listener* MakeListener(const std::string& label) {
  auto* l = E().CreateObject(label)->AddComponent<Listener>();
  l->Listen(label);
  return l;
}

}  // namespace

TEST(Event, SkipsDestroyedAndTornDownListeners) {
  FreshEngine();
  s_moneyChanged.Clear();
  MakeListener("a");
  Listener* marked = MakeListener("marked");
  Listener* gone = MakeListener("gone");
  Listener* hidden = MakeListener("hidden");
  s_moneyChanged.Add(nullptr, [](int v) { Note("free " + std::to_string(v)); });

  E().Destroy(gone->gameObject());
  RunFrames(1);
  E().Destroy(marked->gameObject());  // marked this frame: skipped at once
  hidden->gameObject()->SetActive(false);  // hidden is still a listener
  s_moneyChanged.Invoke(5);
  EXPECT_EQ(TakeJournal(), (Lines{"a 5", "hidden 5", "free 5"}));
  EXPECT_EQ(s_moneyChanged.size(), 3u);  // the dead ones were dropped
}

TEST(Event, AListenerThatDestroysAnotherDuringTheCallSkipsIt) {
  FreshEngine();
  s_moneyChanged.Clear();
  Listener* victim = nullptr;
  auto* killer = E().CreateObject("killer")->AddComponent<Listener>();
  // The killer must be added first, since listeners run in the order they were added. victim is
  // captured by reference because it is still null here and gets its object below.
  s_moneyChanged.Add(killer, [&victim](int) {
    Note("killer");
    E().Destroy(victim->gameObject());
  });
  victim = MakeListener("victim");
  uint64_t removed = s_moneyChanged.Add(killer, [](int) { Note("removed"); });
  s_moneyChanged.Remove(removed);
  s_moneyChanged.Invoke(1);
  EXPECT_EQ(TakeJournal(), (Lines{"killer"}));
}

TEST(Event, ListenersOfAnEarlierEngineAreSkipped) {
  FreshEngine();
  s_moneyChanged.Clear();
  MakeListener("old");
  // No Clear here: the old listener must still be in the event when the second engine runs.
  FreshEngine();
  MakeListener("new");
  s_moneyChanged.Invoke(2);
  EXPECT_EQ(TakeJournal(), (Lines{"new 2"}));
}

TEST(Event, RemoveOwnerDropsOnlyThatComponentsListeners) {
  FreshEngine();
  s_moneyChanged.Clear();
  Listener* a = MakeListener("a");
  // a now owns two entries, and RemoveOwner has to take out both for b alone to be heard.
  a->Listen("a again");
  MakeListener("b");
  s_moneyChanged.RemoveOwner(a);
  s_moneyChanged.Invoke(3);
  EXPECT_EQ(TakeJournal(), (Lines{"b 3"}));
}
