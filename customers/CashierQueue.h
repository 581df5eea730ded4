#pragma once
// The main register's queue: customers who reached a queue spot join in order and are called
// to the counter one at a time. customerInProgress is set only when a customer is really
// called and cleared by that customer's sale completion.
#include <vector>

#include "engine/core/Engine.h"

class NPC;

class CashierQueue : public eng::Behaviour<CashierQueue> {
 public:
  std::vector<eng::Ref<NPC>> NPC_QUEUE;  // in join order; a called customer stays until paid
  eng::Ref<NPC> currentNPC;
  bool customerInProgress = false;

  // Calls the first queued customer still there; customers gone meanwhile leave the list.
  void CheckQueue();
  // What a sale's completion does to the queue: the served customer leaves it and the next
  // one is called.
  void SaleDone(NPC& served);

  static constexpr int kMinCounterSpots = 11;  // the most items a customer takes

  void Awake() override;
  // Checks the scene's register: enough counter spots for the largest basket, queue spots.
  void Start() override;
  const eng::MethodTable* Methods() const override;
};
