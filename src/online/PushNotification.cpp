#include "online/PushNotification.h"

namespace commonwood {

void PushNotification::ShowNotification(const std::string& _title, const std::string& _body) {
  if (title) title->text = _title;
  if (body) body->text = _body;
  anim->SetTrigger("Show");
  StartRoutine(HideLater());
}

void PushNotification::Hide() { anim->SetTrigger("Hide"); }

Routine PushNotification::HideLater() {
  // Real time: the banner mustn't sit over the pause menu for as long as that is open.
  const double due = Time().unscaledNow + time;
  co_await Until([&] { return Time().unscaledNow >= due; });
  Hide();
}

}  // namespace commonwood
