#include "engine/core/Engine.h"
int main() { eng::Engine::Get().Frame(1.0f / 60.0f); return 0; }
