#pragma once

#include "Prelude.h"

namespace commonwood {

class LoadSpirit;

/// A figure's button in the close view, which leads back to the overview where the figure stands.
class ZoomSpirit : public Component {
 public:
  Link<LoadSpirit> loadSpirit;
  Link<Object> tooltip;

  void Init(LoadSpirit& figure);
  void Tooltip(bool v);
  void OnClick();

  void Update() override;

 private:
  Routine ZoomOut();
  bool IsUsable() const;
};

}  // namespace commonwood
