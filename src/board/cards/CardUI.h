#pragma once

#include "Prelude.h"

namespace engine {
class Image;
}

namespace commonwood {

/// A card in the interface, for the player to pick.
class CardUI : public Component {
 public:
  using Callback = std::function<void(CardUI&)>;

  std::string id;
  Callback selected;
  Link<Image> item, spirit, BG;
  float scaleFactor = 2;
  /// Test switches: with `debug` on, each acts once.
  bool debug = false, setBig = false, release = false;

  void Init(std::string cardId);
  void SetToSelect(Callback callback) { selected = std::move(callback); }
  const std::string& GetID() const { return id; }
  void OnClick();

  void Update() override;
  void OnDisable() override { SetNormal(); }

 private:
  void SetBig() const;
  void SetNormal() const;

  Vec3 scale{1};
  Quat rot{1, 0, 0, 0};
};

}  // namespace commonwood
