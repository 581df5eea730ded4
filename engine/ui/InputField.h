#pragma once
// A one-line text input. Typed and programmatically set text pass the same filter: whole, valid
// UTF-8 characters that are no control characters (TypedText.h), the content type's character
// rule and the character limit (counted in characters, not bytes); refused characters and bytes
// of no whole character are dropped one by one, the rest stays. onValueChanged fires on a real change;
// onEndEdit fires when editing ends (Enter, a press elsewhere, or EndEdit()); onSubmit after it,
// only when Enter ended it.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class InputField : public Behaviour<InputField, Selectable> {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;
  UiEvent<std::string> onSubmit;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: none
  std::string placeholder;

  const std::string& text() const { return text_; }
  void SetText(std::string_view t);
  void SetTextWithoutNotify(std::string_view t);

  // Editing, as the keyboard does it.
  bool isFocused() const { return focused_; }
  void BeginEdit();
  void Type(std::string_view utf8);  // appends what passes the filter
  void Backspace();
  void EndEdit();
  void Submit();  // Enter: ends the edit, then onSubmit

  // Whether c (one UTF-8 character) may follow current under this field's rules.
  bool Accepts(std::string_view current, std::string_view c) const;

  void OnPointerClick() override { BeginEdit(); }
  void OnDisable() override;

 private:
  std::string Filter(std::string_view current, std::string_view add) const;
  std::string text_;
  bool focused_ = false;
};

}  // namespace eng
