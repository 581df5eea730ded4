#pragma once
// A small lit room with a few boxes, a HUD button and a label: the window's own scene, the
// default until the shop scene exists.
namespace content {

inline constexpr const char* kTestRoomScene = "TestRoom";
void RegisterTestRoomScene();

}  // namespace content
