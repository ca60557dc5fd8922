#pragma once

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "engine/render/SpriteRenderer.h"

namespace commonwood {

/// What the pictures of hand and river cards share. A picture is an object of its own that glides after
/// its card, so that laying out a row anew animates by itself.
class CardGraphic : public Component {
 public:
  CardState state = CardState::None;
  Link<Object> target;
  float speed = 4;
  /// An effect that moves the picture itself switches this off.
  bool toTarget = false;
  /// How much an enlarged card grows, and how far it rises in its own units.
  float scaleFactor = 2, positionIncrement = 2;

  Link<Object> Frame;
  /// The face in layers. A template that shows it as one picture leaves them empty.
  Link<SpriteRenderer> item, spirit, BG;
  /// The frame's picture during the tutorial.
  Picture TutorialShader;
  Color Selectable{1, 0.9215686F, 0.0156863F}, Draw{0, 1, 0}, Discard{1, 0, 0}, Items{0, 0, 1},
      Spirits{0, 1, 1};

  /// The resting pose.
  Vec3 pos{0}, scale{1};
  Quat rot{1, 0, 0, 0};

  /// Test switches: with `debug` on, each acts once.
  bool debug = false, enableFrame = false, setBig = false, release = false;

  void UpdateState(bool interactuable, bool selected);
  virtual void UpdateFrame();
  void SetBig() { big = true; }
  void SetNormal();
  bool IsBig() const { return big; }
  /// How far above its resting pose the card is heading, in its own units.
  float Lift() const { return positionIncrement * WantedRise(); }

  void Start() override;
  void Update() override;

 protected:
  /// Takes the present pose as the resting one and sets off after `card`.
  void Follow(Object& card);
  void ShowEmblems(const Picture& itemEmblem, const Picture& spiritEmblem) const;
  /// Clear for no frame.
  Color FrameColor() const;
  bool ShowsSelected() const { return state != CardState::None && state != CardState::Selectable; }

 private:
  float WantedRise() const;
  void RunTestSwitches();

  bool big = false;
  /// From 0 at rest to 1 fully enlarged.
  float rise = 0;
};

}  // namespace commonwood
