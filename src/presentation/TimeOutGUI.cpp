/*
 * Counts down in a routine that empties the mask and shifts the colour, then hides the object.
 */
#include "presentation/TimeOutGUI.h"

namespace commonwood {

void TimeOutGUI::StartTimeOut(float time) {
  LogError("pasa mi turno");
  if (!colorImage || !maskImage) {
    LogError("No hay dos");
    return;
  }
  Self().SetActive(true);
  StopAllRoutines();
  StartRoutine(TimeOutCoroutine(time));
}

Routine TimeOutGUI::TimeOutCoroutine(float time) {
  maskImage->fillAmount = 1;
  colorImage->color = from;
  co_await NextFrame();
  for (float left = time; left > 0;) {
    left -= Time().delta;
    maskImage->fillAmount = Clamp01(left / time);
    // Blends from the present colour, so the shift slows down: a colorSpeed of 1 covers about 63%
    // of it.
    colorImage->color = Lerp(colorImage->color, to, colorSpeed / time * Time().delta);
    co_await NextFrame();
  }
  Stop();
}

}  // namespace commonwood
