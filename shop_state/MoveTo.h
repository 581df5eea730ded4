#pragma once
// A marker with no behaviour; the "MoveTo" message to item models is handled by their flight.
#include "engine/core/Engine.h"

class MoveTo : public eng::Behaviour<MoveTo> {};
