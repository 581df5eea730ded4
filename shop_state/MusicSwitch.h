#pragma once
// The music button: turns the background music off and on. The choice is a setting ("Music"), so
// a day and a run start with the music as the player left it.
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Text;
}

class MusicSwitch : public eng::Behaviour<MusicSwitch> {
 public:
  static inline const std::string kKey = "Music";

  bool status = false;  // the next press shows the music
  eng::ObjRef music;    // the background-music object
  eng::Ref<eng::Text> caption;  // the button's label: what the next press does

  void Start() override;
  void turn();
  const eng::MethodTable* Methods() const override;

 private:
  void ShowCaption();
};
