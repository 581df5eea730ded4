/*
 * Stamps the engine time at creation; ToastStack measures age from it.
 */
#include "shop_state/Toast.h"

void Toast::Awake() { born = eng::E().time.time; }
