/*
 * Polls conditions through a component that runs one action on enabling and again in each late
 * update. EachFrame puts it on the widget itself, and UsableWhen and Saying build on that, while
 * ShownWhen puts it on the parent.
 */
#include "scenes/kit/Watch.h"

#include "engine/ui/Button.h"
#include "localization/localizeUIText.h"

namespace commonwood::kit {
namespace {

class Watch : public Component {
 public:
  explicit Watch(Action look) : look(std::move(look)) {}

  // Looking at once keeps stale state out of the first frame shown.
  void OnEnable() override { look(); }
  void LateUpdate() override { look(); }

 private:
  Action look;
};

}  // namespace

Widget::Step EachFrame(Widget::Step step) {
  return [step](Object& self) { self.Add<Watch>([step, &self] { step(self); }); };
}

Widget::Step ShownWhen(std::function<bool()> condition) {
  // The parent keeps watch, since a hidden object gets no frames.
  return [condition](Object& self) {
    self.Parent()->Add<Watch>([condition, &self] { self.SetActive(condition()); });
  };
}

Widget::Step UsableWhen(std::function<bool()> condition) {
  // The button is looked up anew each time, and one must exist.
  return EachFrame([condition](Object& self) { self.GetBelow<Button>()->interactable = condition(); });
}

Widget::Step Saying(std::function<std::string()> key) {
  return EachFrame([key](Object& self) { self.GetBelow<localizeUIText>()->SetKey(key()); });
}

}  // namespace commonwood::kit
