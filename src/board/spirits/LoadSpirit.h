#pragma once

#include "Prelude.h"

namespace engine {
class Animator;
class Button;
class ParticleAttractor;
}  // namespace engine

namespace commonwood {

class FXLauncher;
struct SpiritData;

/// A spirit figure beside the tree. The rules show it and make it usable; a click then runs its action.
class LoadSpirit : public Component {
 public:
  /// A figure's use is under way, so no other starts. Showing the next figure ends it.
  static inline bool inUse = false;

  /// Of its record in the region's spirit table.
  std::string id;
  /// Where the model stands.
  Link<Object> target;
  Link<Button> button, ZoomButton;
  /// Stands in for the figure while the camera is too close to see it.
  Link<Animator> onZommCanvas;
  Link<Object> tooltip;
  /// Being used, leaving, appearing, casting for another seat, and the glow of a usable figure.
  Link<FXLauncher> init, end, start, cast, interactuable;
  /// The effects whose steps animate the model.
  std::vector<Link<FXLauncher>> Fxs;
  Link<ParticleAttractor> atractor;
  bool canActivate = false;

  void Visible(bool v);
  void Disable();
  void Interactable(bool v);
  void InteractuableEffect() const;
  bool IsInteractuable() const;
  void ClickAction();
  void ShowZoom(bool v) const;
  /// Replays another seat's use, then lowers the hub's count of pending effects. For the faun, `args` is the
  /// id of the seat that gets the branch.
  void DoSpiritEnemy(const std::string& args);
  /// The same for a script: counts the effect as pending, and lasts until it is over.
  Routine CastForOtherSeat(std::string args = {});
  void Tooltip(bool /*v*/) const {}

  void Awake() override;
  void OnEnable() override { HideTooltip(); }
  void Update() override;
  void OnDisable() override { HideTooltip(); }

 private:
  const SpiritData& Record() const;
  void Show();
  void SetButtons(bool on) const;
  void Glow();
  void GoDark() const;
  void HideTooltip() const;

  Link<Animator> model;
};

}  // namespace commonwood
