#pragma once

#include "Prelude.h"
#include "engine/ui/Image.h"

namespace commonwood {

/// The ring that runs down over the last seconds of a turn.
class TimeOutGUI : public Component {
 public:
  Color from{1, 0.92F, 0.016F, 1}, to{1, 0, 0, 1};
  Link<Image> maskImage, colorImage;
  float colorSpeed = 1;

  void StartTimeOut(float time);
  void Stop() const { Self().SetActive(false); }

 private:
  Routine TimeOutCoroutine(float time);
};

}  // namespace commonwood
