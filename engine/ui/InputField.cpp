#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/TypedText.h"
#include "engine/ui/UiModule.h"

namespace eng {

namespace {

// The field's text is whole characters only (the filter sees to it).
size_t CountChars(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += std::max<size_t>(1, Utf8CharLength(s, i))) ++n;
  return n;
}

}  // namespace

bool InputField::Accepts(std::string_view current, std::string_view c) const {
  if (!IsTypedChar(c)) return false;  // one whole character, no control character (one line)
  if (characterLimit > 0 && CountChars(current) >= size_t(characterLimit)) return false;
  const unsigned char ch = static_cast<unsigned char>(c[0]);
  switch (contentType) {
    case ContentType::Standard:
      return true;
    case ContentType::IntegerNumber:
      if (ch >= '0' && ch <= '9') return true;
      return ch == '-' && current.empty();
    case ContentType::DecimalNumber:
      if (ch >= '0' && ch <= '9') return true;
      if (ch == '-') return current.empty();
      return ch == '.' && current.find('.') == std::string_view::npos;
  }
  return false;
}

std::string InputField::Filter(std::string_view current, std::string_view add) const {
  std::string out(current);
  for (size_t i = 0; i < add.size();) {
    // A byte of no whole character is dropped alone, so what follows it may still be kept.
    const size_t n = std::max<size_t>(1, Utf8CharLength(add, i));
    std::string_view c = add.substr(i, n);
    if (Accepts(out, c)) out.append(c);
    i += n;
  }
  return out;
}

void InputField::SetText(std::string_view t) {
  std::string nt = Filter({}, t);
  if (nt == text_) return;
  text_ = std::move(nt);
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view t) { text_ = Filter({}, t); }

void InputField::BeginEdit() {
  if (focused_) return;
  focused_ = true;
  Engine::Get().Get<UiModule>().SetFocus(this);
}

void InputField::Type(std::string_view utf8) {
  std::string nt = Filter(text_, utf8);
  if (nt == text_) return;
  text_ = std::move(nt);
  onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
  onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  if (Engine* e = &Engine::Get(); UiModule* ui = e->Find<UiModule>()) ui->ClearFocus(this);
  onEndEdit.Invoke(text_);
}

void InputField::Submit() {
  if (!focused_) return;
  EndEdit();
  onSubmit.Invoke(text_);
}

void InputField::OnDisable() {
  // Hiding a field that is being edited ends the edit.
  EndEdit();
}

}  // namespace eng
