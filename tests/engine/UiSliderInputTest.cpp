/*
 * Checks the widgets that hold a value or a position: sliders, input fields and a scrolling list.
 * Input enters either through the test driver or as raw pointer, key and text events on the UI
 * module followed by a frame. The tests then compare the widget's state with the events its
 * listeners recorded, so a change that is refused must show in neither. The fixture supplies the
 * engine and the canvas, and the tests that loop over fields call its setup again to start each
 * case clean.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TypedText.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/UiCanvasFixture.h"

namespace {

using eng::Engine;
using eng::GameObject;
using eng::InputField;
using eng::Slider;
using eng::UiTestDriver;

// A settings component wired to a slider by method name, as a scene does it.
class Settings : public eng::Behaviour<Settings> {
 public:
  float scale = 0.0f;
  void OnScale(float v) { scale = v; }
  const eng::MethodTable* Methods() const override {
    // The argument type is part of the entry, so the slider's float can be handed to a method
    // found by name. The static table is shared by all instances.
    static const eng::MethodTable t{ENG_METHOD_ARG(Settings, OnScale, float)};
    return &t;
  }
};

class UiSliderInputTest : public eng::testing::UiCanvasTest {
 protected:
  template <class T>
  T* Make(const std::string& name, glm::vec2 pos = {0, 0}, glm::vec2 size = {400, 80}) {
    return Widget<T>(name, pos, size);
  }
};

TEST_F(UiSliderInputTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  Slider* s = Make<Slider>("Quality");
  // Runs before the listener is added, so the move from 0 to 0.5 is not among the recorded events.
  s->SetRange(0.5f, 2.0f);  // the value 0 moves to 0.5
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  struct Step {
    float set, value;
    bool fires;
  };
  // The clamped value decides whether an event fires. From 1.25, setting 5 stores 2 and fires;
  // setting 3 then clamps to 2 again and stays silent.
  const Step steps[] = {
      {1.25f, 1.25f, true}, {1.25f, 1.25f, false}, {5.0f, 2.0f, true},  {3.0f, 2.0f, false},
      {-1.0f, 0.5f, true},  {0.0f, 0.5f, false},   {0.75f, 0.75f, true},
  };
  for (const Step& st : steps) {
    const size_t before = seen.size();
    s->SetValue(st.set);
    EXPECT_FLOAT_EQ(s->value(), st.value) << st.set;
    EXPECT_EQ(seen.size(), before + (st.fires ? 1 : 0)) << st.set;
    if (st.fires) {
      EXPECT_FLOAT_EQ(seen.back(), st.value);
    }
  }
  s->SetValueWithoutNotify(1.0f);
  EXPECT_FLOAT_EQ(s->value(), 1.0f);
  // Still the four events of the table, so the silent setter changed the value without telling the
  // listener.
  EXPECT_EQ(seen.size(), 4u);
  // Whole numbers round the stored value (and narrowing the range re-clamps it).
  s->SetRange(0.0f, 10.0f);
  s->SetWholeNumbers(true);
  s->SetValue(3.4f);
  EXPECT_FLOAT_EQ(s->value(), 3.0f);
  // The stored 3 no longer fits and becomes 2. The last recorded event is that 2, so a change
  // caused by a new range is notified as well.
  s->SetRange(0.0f, 2.0f);
  EXPECT_FLOAT_EQ(s->value(), 2.0f);
  EXPECT_FLOAT_EQ(seen.back(), 2.0f);
}

TEST_F(UiSliderInputTest, WiredByNameGetsTheValueAndAMissingMethodIsReported) {
  Slider* s = Make<Slider>("RenderScale");
  auto* settings = Engine::Get().CreateObject("Settings")->AddComponent<Settings>();
  s->onValueChanged.AddPersistentListener(settings, "OnScale");
  s->SetValue(0.75f);
  EXPECT_FLOAT_EQ(settings->scale, 0.75f);
  EXPECT_EQ(Engine::Get().log.CountErrors(), 0u);
  // Added beside the working listener, so the next change has to do both: reach OnScale and log an
  // error naming the method that was not found.
  s->onValueChanged.AddPersistentListener(settings, "OnQuality");
  s->SetValue(0.5f);
  EXPECT_FLOAT_EQ(settings->scale, 0.5f);
  EXPECT_TRUE(Engine::Get().log.Contains("OnQuality", eng::LogLevel::Error));
}

TEST_F(UiSliderInputTest, DraggingFollowsTheTrackAndHonoursInteractable) {
  Slider* s = Make<Slider>("Sensitivity");
  s->SetRange(0.0f, 10.0f);
  int changes = 0;
  s->onValueChanged.AddListener([&](float) { ++changes; });
  // The target is a fraction of the track: 0.25 of a range from 0 to 10 is 2.5.
  EXPECT_TRUE(UiTestDriver::DragSlider("Sensitivity", 0.25f));
  EXPECT_NEAR(s->value(), 2.5f, 1e-4);
  EXPECT_TRUE(UiTestDriver::DragSlider("Sensitivity", 3.0f));  // past the end stops at max
  EXPECT_FLOAT_EQ(s->value(), 10.0f);
  // A knob at the right end is grabbed there too (it sits on the rectangle's open edge).
  EXPECT_TRUE(UiTestDriver::DragSlider("Sensitivity", 0.5f));
  EXPECT_NEAR(s->value(), 5.0f, 1e-4);
  s->interactable = false;
  // The refused drag aims at 0, so a slider that moved anyway would show it in the value.
  EXPECT_FALSE(UiTestDriver::DragSlider("Sensitivity", 0.0f));
  EXPECT_NEAR(s->value(), 5.0f, 1e-4);
  // Three drags got through and each counts once, so one drag to a new place makes one change.
  EXPECT_EQ(changes, 3);
}

TEST_F(UiSliderInputTest, FieldContentTypesAndLimitFilterTypedAndSetText) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* input;
    const char* expect;
  };
  using CT = InputField::ContentType;
  // A limit of 0 means no limit. A minus sign counts at the front and is dropped later on, and of
  // two decimal points the first stays. Refused characters leave the rest in place, so "1,5e3"
  // becomes "153".
  const Case cases[] = {
      {CT::IntegerNumber, 0, "12a3", "123"},
      {CT::IntegerNumber, 0, "-5-5", "-55"},
      {CT::IntegerNumber, 0, "1.5", "15"},
      {CT::IntegerNumber, 0, " 7 ", "7"},
      {CT::DecimalNumber, 0, "12.5.0", "12.50"},
      {CT::DecimalNumber, 0, "-0.25", "-0.25"},
      {CT::DecimalNumber, 0, "1,5e3", "153"},
      {CT::DecimalNumber, 4, "123.456", "123."},
      {CT::Standard, 5, "My Shop Name", "My Sh"},
      {CT::Standard, 3, "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},  // characters, not bytes
      {CT::Standard, 0, "a\nb\tc", "abc"},
      {CT::Standard, 0, "<b>x</b>", "<b>x</b>"},
  };
  for (const Case& c : cases) {
    // Makes a new engine for each case, so that the name "Field" finds this case's field.
    SetUp();
    InputField* f = Make<InputField>("Field");
    f->contentType = c.type;
    f->characterLimit = c.limit;
    ASSERT_TRUE(UiTestDriver::Type("Field", c.input)) << c.input;
    EXPECT_EQ(f->text(), c.expect) << "typed " << c.input;
    // Emptied first so that SetText is judged alone and not by the text that typing left behind.
    f->SetText("");
    f->SetText(c.input);
    EXPECT_EQ(f->text(), c.expect) << "set " << c.input;
  }
}

// Bytes that are no whole UTF-8 character, and control characters, never reach the text: each
// bad byte is dropped alone, so the characters around it stay.
TEST_F(UiSliderInputTest, FieldKeepsOnlyWholeValidCharactersAndNoControls) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string input;
    std::string expect;
    int limit = 0;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: "\x80b" would
  // be read as one number. The case with a zero byte needs the s suffix, as a plain literal would
  // end there when turned into a string.
  const Case cases[] = {
      {"accents and an emoji stay", "caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"lone continuation byte", "a\x80" "b", "ab"},
      {"continuation after a whole character", "\xC3\xA9\xA9x", "\xC3\xA9x"},
      {"cut sequence before a character", "a\xE2\x82" "b", "ab"},
      {"cut sequence at the end", "ab\xF0\x9F\x98", "ab"},
      {"overlong NUL", "a\xC0\x80" "b", "ab"},
      {"overlong slash", "a\xE0\x80\xAF" "b", "ab"},
      {"surrogate", "a\xED\xA0\x80" "b", "ab"},
      {"past U+10FFFF", "a\xF4\x90\x80\x80" "b", "ab"},
      {"highest code point stays", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"bytes that never start a character", "a\xFE\xFF\xC1\xBF" "b", "ab"},
      {"NUL", "a\0b"s, "ab"},
      {"DEL", "a\x7F" "b", "ab"},
      {"C1 next line U+0085", "a\xC2\x85" "b", "ab"},
      {"C1 edges U+0080 and U+009F", "\xC2\x80" "a\xC2\x9F", "a"},
      {"no-break space U+00A0 is text", "a\xC2\xA0" "b", "a\xC2\xA0" "b"},
      {"line separator U+2028 is not C1", "a\xE2\x80\xA8", "a\xE2\x80\xA8"},
      {"dropped bytes do not count to the limit", "\x80\x80" "ab\xC2\x85" "cd", "abc", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cleaning function takes no limit, so the case with one can be checked on the field
    // alone.
    if (c.limit == 0) {
      EXPECT_EQ(eng::CleanTypedText(c.input), c.expect) << "cleaned";
    }
    SetUp();
    InputField* f = Make<InputField>("Field");
    f->characterLimit = c.limit;
    // All of it in one text event (a keyboard may send several characters at once).
    auto& ui = Engine::Get().Get<eng::UiModule>();
    // The press gives the field the focus, without which the text event would reach nothing.
    ui.Press(f->gameObject());
    ui.Text(c.input);
    Engine::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(f->text(), c.expect) << "typed";
    f->SetText("");
    f->SetText(c.input);
    EXPECT_EQ(f->text(), c.expect) << "set";
    // The third way in must filter too: leaving out the notification must not leave out the
    // cleaning.
    f->SetTextWithoutNotify(c.input);
    EXPECT_EQ(f->text(), c.expect) << "set without notify";
  }
  // A character judged alone: one whole character, not a control.
  InputField* f = Make<InputField>("Single");
  // A lead byte without its continuation, then a whole character with a stray byte after it, then
  // a C1 control. The last line is a single whole character and passes.
  EXPECT_FALSE(f->Accepts("", "\xC3"));
  EXPECT_FALSE(f->Accepts("", "\xC3\xA9\xA9"));
  EXPECT_FALSE(f->Accepts("", "\xC2\x85"));
  EXPECT_TRUE(f->Accepts("", "\xC3\xA9"));
}

TEST_F(UiSliderInputTest, FieldEventsValueChangedAndEndEdit) {
  InputField* f = Make<InputField>("Amount");
  f->contentType = InputField::ContentType::DecimalNumber;
  std::vector<std::string> changed, ended, submitted;
  f->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });
  f->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
  // Only Enter submits, after the end of the edit.
  f->onSubmit.AddListener([&](std::string s) {
    // While a submit is handled, the end of that same edit is already recorded, so there is one
    // more end than submits. The reverse order would make the counts equal.
    EXPECT_EQ(ended.size(), submitted.size() + 1);
    submitted.push_back(s);
  });

  // The last argument leaves the edit open, as the focus check shows. The refused "x" makes no
  // event, so the changes are "4" and "42".
  ASSERT_TRUE(UiTestDriver::Type("Amount", "4x2", false));
  EXPECT_TRUE(f->isFocused());
  EXPECT_EQ(changed, (std::vector<std::string>{"4", "42"}));
  EXPECT_TRUE(ended.empty());
  auto& ui = Engine::Get().Get<eng::UiModule>();
  // Takes "42" back to "4", the third and last change. Enter then ends the edit and submits that
  // text.
  ui.Key(eng::UiKey::Backspace);
  ui.Text("x");  // refused: no change, no event
  ui.Key(eng::UiKey::Enter);
  Engine::Get().Frame(1.0f / 60.0f);
  EXPECT_EQ(changed.back(), "4");
  EXPECT_EQ(changed.size(), 3u);
  EXPECT_EQ(ended, std::vector<std::string>{"4"});
  EXPECT_EQ(submitted, std::vector<std::string>{"4"});
  EXPECT_FALSE(f->isFocused());

  // Tapping elsewhere ends an edit too; text sent with no field focused goes nowhere.
  ASSERT_TRUE(UiTestDriver::Type("Amount", "5", false));
  // Nothing at (10, 10) takes the tap, so the driver reports false, yet the tap still ends the
  // edit. The new "5" was added to the "4" already there, giving "45".
  EXPECT_TRUE(UiTestDriver::Tap(10, 10) == false);
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended.back(), "45");
  EXPECT_EQ(submitted.size(), 1u) << "a tap elsewhere does not submit";
  ui.Text("9");
  Engine::Get().Frame(1.0f / 60.0f);
  EXPECT_EQ(f->text(), "45");

  // A non-interactable field cannot be focused.
  f->interactable = false;
  EXPECT_FALSE(UiTestDriver::Type("Amount", "1"));
  EXPECT_EQ(f->text(), "45");
}

TEST_F(UiSliderInputTest, ScrollListLaysOutChildrenAndClipsTaps) {
  // A 400 x 300 view in the screen's centre: (760, 390) to (1160, 690).
  auto* view = Make<eng::ScrollView>("Basket", {0, 0}, {400, 300});
  // The content comes with its list component, which places the rows below one another.
  GameObject* content = view->MakeContent();
  auto* list = content->GetComponent<eng::ContentList>();
  list->spacing = 10.0f;
  std::vector<int> pressed;
  for (int i = 0; i < 5; ++i) {
    GameObject* row = Engine::Get().CreateObject("Row" + std::to_string(i), content);
    row->AddComponent<eng::RectTransform>()->sizeDelta = {0, 100};
    // The row number is captured by value because i changes and is gone when the click comes;
    // pressed outlives the rows' use and is taken by reference.
    row->AddComponent<eng::Button>()->onClick.AddListener([&pressed, i] { pressed.push_back(i); });
  }
  content->FindChild("Row1")->SetActive(false);  // hidden rows take no place
  // The rows are measured and pressed after a frame, once the layout has taken in the new rows and
  // the hidden one.
  Engine::Get().Frame(1.0f / 60.0f);
  // Four visible rows of 100 with three gaps of 10 make 430.
  EXPECT_FLOAT_EQ(list->contentSize().y, 4 * 100 + 3 * 10);
  const eng::Rect r2 = eng::RectTransform::ScreenRectOf(content->FindChild("Row2"));
  // With Row1 hidden, Row2 takes second place: 390 + 100 + 10 = 500. It is as wide as the view
  // although its own sizeDelta has width 0.
  EXPECT_EQ(r2, (eng::Rect{760, 500, 400, 100}));

  // Row3 lies at 610..710, partly outside the view: a tap below 690 misses it.
  EXPECT_FALSE(UiTestDriver::Tap(960, 700));
  // Inside both Row3 and the view, so this tap is the 3 recorded below.
  EXPECT_TRUE(UiTestDriver::Tap(960, 650));
  // Scroll to the bottom (130 units) and the last row comes into view.
  view->SetNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(view->offset().y, 130.0f);
  // Row4 starts at 720 unscrolled, and 130 units of scroll bring it to 590 to 690, exactly within
  // the view's lower edge.
  EXPECT_TRUE(UiTestDriver::Press("Row4"));
  EXPECT_EQ(pressed, (std::vector<int>{3, 4}));

  // A drag that starts on a row scrolls instead of clicking it.
  auto& ui = Engine::Get().Get<eng::UiModule>();
  // The pointer goes down 100 units and the content follows it, so the offset falls from 130 to
  // 30. The count of presses stays at two.
  ui.PointerDown({960, 450});
  ui.PointerMove({960, 550});
  ui.PointerUp({960, 550});
  Engine::Get().Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(view->offset().y, 30.0f);
  EXPECT_EQ(pressed.size(), 2u);
}

}  // namespace
