#pragma once
// Small helpers for the HUD's widgets, in reference units (1920 x 1080, y down).
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"

namespace eng {
class Button;
class Component;
class Text;
class InputField;
}  // namespace eng

namespace content {

eng::GameObject* AddPanel(eng::GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                          glm::vec2 size, eng::Color color);
eng::Text* AddLabel(eng::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                    glm::vec2 pos, glm::vec2 size, float fontSize);
// A button with its caption as a child label named "Text".
eng::Button* AddButton(eng::GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                       glm::vec2 pos, glm::vec2 size);
eng::InputField* AddInputField(eng::GameObject* parent, const std::string& name, const std::string& placeholder,
                               glm::vec2 anchor, glm::vec2 pos, glm::vec2 size);
// A screen that covers the whole reference screen in an opaque colour and takes every touch on
// it, so nothing under it can be pressed.
eng::GameObject* AddScreenPanel(eng::GameObject* parent, const std::string& name);
// The close button of a full-screen screen, at its top right: it hides the screen, and the screen
// becomes a modal one that the back key closes with it. `owner` keeps the listener's life.
eng::Button* AddCloseButton(eng::GameObject* screen, const std::string& name, const eng::Component* owner);
// A numeric keypad that types into field: keys prefix + "0".."9", "Point", "Minus" in three
// columns at xs and four rows at ys, and prefix + "Back" (DEL, three keys wide) in the fifth row.
void AddKeypad(eng::GameObject* panel, eng::InputField* field, const std::string& prefix, const float (&xs)[3],
               const float (&ys)[5], glm::vec2 key);
// A full-screen "Loading..." on a canvas of its own; returns the canvas.
eng::GameObject* AddLoadingScreen(eng::GameObject* parent, const std::string& canvasName, int sortOrder);

}  // namespace content
