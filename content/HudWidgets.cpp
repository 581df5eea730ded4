/*
 * Builds HUD widgets by stacking small helpers: a panel is a placed rectangle with an image, and
 * buttons, input fields and full-screen panels are panels with more added. Each helper returns the
 * part its caller goes on to wire or recolour. Listeners hold engine references instead of raw
 * pointers and are registered with an owner component.
 */
#include "content/HudWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

eng::GameObject* AddPanel(eng::GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                          glm::vec2 size, eng::Color color) {
  eng::GameObject* g = eng::E().CreateObject(name, parent);
  g->AddComponent<eng::RectTransform>()->Place(anchor, pos, size);
  g->AddComponent<eng::Image>()->color = color;
  return g;
}

eng::Text* AddLabel(eng::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                    glm::vec2 pos, glm::vec2 size, float fontSize) {
  eng::GameObject* g = eng::E().CreateObject(name, parent);
  g->AddComponent<eng::RectTransform>()->Place(anchor, pos, size);
  eng::Text* t = g->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  return t;
}

eng::Button* AddButton(eng::GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                       glm::vec2 pos, glm::vec2 size) {
  eng::GameObject* g = AddPanel(parent, name, anchor, pos, size, {0.16f, 0.45f, 0.85f, 0.92f});
  eng::Button* b = g->AddComponent<eng::Button>();
  eng::GameObject* label = eng::E().CreateObject("Text", g);
  // The caption stretches over the whole button, so it follows the button's size and needs no
  // placement of its own.
  label->AddComponent<eng::RectTransform>()->Stretch();
  eng::Text* t = label->AddComponent<eng::Text>();
  t->text = caption;
  t->fontSize = 34.0f;
  return b;
}

eng::InputField* AddInputField(eng::GameObject* parent, const std::string& name, const std::string& placeholder,
                               glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  eng::GameObject* g = AddPanel(parent, name, anchor, pos, size, {0.95f, 0.95f, 0.95f, 1.0f});
  eng::InputField* f = g->AddComponent<eng::InputField>();
  f->placeholder = placeholder;
  return f;
}

eng::GameObject* AddScreenPanel(eng::GameObject* parent, const std::string& name) {
  eng::GameObject* g = AddPanel(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {eng::kReferenceWidth, eng::kReferenceHeight},
                                {0.07f, 0.08f, 0.11f, 1.0f});
  g->GetComponent<eng::Image>()->raycastTarget = true;
  return g;
}

eng::Button* AddCloseButton(eng::GameObject* screen, const std::string& name, const eng::Component* owner) {
  eng::Button* close = AddButton(screen, name, "Close", {1.0f, 0.0f}, {-130.0f, 75.0f}, {220.0f, 120.0f});
  // The modal component is added here, so a screen given this button needs none of its own.
  screen->AddComponent<eng::ModalScreen>()->closeButton = close;
  const eng::ObjRef screenRef = screen->self();
  // The reference is resolved at the click, and a screen that no longer resolves is left alone.
  close->onClick.AddPersistentListener([screenRef] {
    if (eng::GameObject* p = screenRef.get()) p->SetActive(false);
  }, owner);
  return close;
}

eng::GameObject* AddLoadingScreen(eng::GameObject* parent, const std::string& canvasName, int sortOrder) {
  eng::GameObject* canvas = eng::E().CreateObject(canvasName, parent);
  canvas->AddComponent<eng::Canvas>()->sortOrder = sortOrder;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  // A plain panel, not AddScreenPanel, so raycastTarget is not switched on for it.
  eng::GameObject* back = AddPanel(canvas, "LoadingBack", {0.5f, 0.5f}, {0.0f, 0.0f}, {eng::kReferenceWidth, eng::kReferenceHeight},
                                   {0.08f, 0.1f, 0.14f, 1.0f});
  AddLabel(back, "LoadingText", "Loading...", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 100.0f}, 56.0f);
  return canvas;
}

namespace {

void AddKey(eng::GameObject* panel, eng::InputField* field, const std::string& name, const std::string& caption,
            glm::vec2 pos, glm::vec2 size) {
  // Anchored at the panel's top left corner, so key positions are measured from there.
  eng::Button* key = AddButton(panel, name, caption, {0.0f, 0.0f}, pos, size);
  // Finds the child label AddButton has just made and enlarges it from 34 to 48.
  key->gameObject()->GetComponentInChildren<eng::Text>()->fontSize = 48.0f;
  const eng::Ref<eng::InputField> ref(field);
  // The caption picks the action: "DEL" removes a character, and other captions are typed into the
  // field exactly as shown.
  if (caption == "DEL")
    key->onClick.AddPersistentListener([ref] { ref->Backspace(); }, field);
  else
    key->onClick.AddPersistentListener([ref, caption] { ref->Type(caption); }, field);
}

}  // namespace

void AddKeypad(eng::GameObject* panel, eng::InputField* field, const std::string& prefix, const float (&xs)[3],
               const float (&ys)[5], glm::vec2 key) {
  const char* const rows[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"-", "0", "."}};
  // Object names spell out the two signs: with the prefix "Key", the key showing "-" is named
  // "KeyMinus".
  const char* const names[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"Minus", "0", "Point"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) AddKey(panel, field, prefix + names[r][c], rows[r][c], {xs[c], ys[r]}, key);
  // Centred on the middle column and reaching the outer edges of the side ones: with xs 100, 200,
  // 300 and keys 90 wide, it is 290 wide and spans 55 to 345. This lines up when the columns are
  // evenly spaced.
  AddKey(panel, field, prefix + "Back", "DEL", {xs[1], ys[4]}, {xs[2] - xs[0] + key.x, key.y});
}

}  // namespace content
