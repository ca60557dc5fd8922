#pragma once

#include "Prelude.h"

namespace engine {
class Panel;
}  // namespace engine

namespace commonwood {

/// Lays a colour over the camera's picture, below the interface.
class FadeCamera : public Component {
 public:
  static inline Link<FadeCamera> instance;

  Color currentColor = kClear;

  /// Starts a fade on the instance, if there is one.
  static void Start(Color color, float duration);
  using Component::Start;
  virtual void StartFade(Color color, float duration);

  void Awake() override;
  void LateUpdate() override;

 private:
  Color targetColor = kClear, deltaColor = kClear;
  Link<Panel> veil;
};

}  // namespace commonwood
