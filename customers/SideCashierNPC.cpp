/*
 * On its first frame the employee looks up its animator and stores itself in its station's
 * currentEmployee.
 */
#include "customers/SideCashierNPC.h"

#include "customers/SideCashier.h"
#include "engine/anim/Animator.h"

void SideCashierNPC::Start() {
  charAnimator = gameObject()->GetComponent<eng::Animator>();
  if (SideCashier* s = sideCashierMain.get())
    s->currentEmployee = ref();
  else
    eng::Log::Error("Employee " + gameObject()->name + " has no station; it serves nobody");
}
