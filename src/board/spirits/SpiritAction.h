#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace commonwood {

/// What a spirit does for the local player. Each kind opens the panel that carries it out.
class SpiritAction {
 public:
  virtual ~SpiritAction() = default;

  virtual void DoAction(const std::string& id, const std::string& nombre) = 0;
  virtual void NextAction() = 0;
  virtual bool CanActivate() const { return true; }
};

/// The faun's: a common branch for an opponent.
class SpiritAction_Branch final : public SpiritAction {
 public:
  void DoAction(const std::string& id, const std::string& nombre) override;
  void NextAction() override {}
};

/// The dryad's: one more piece, as long as there is a slot for it.
class SpiritAction_Item final : public SpiritAction {
 public:
  void DoAction(const std::string& id, const std::string& nombre) override;
  void NextAction() override {}
  bool CanActivate() const override;
};

/// The naiad's: a card from the river.
class SpiritAction_River final : public SpiritAction {
 public:
  void DoAction(const std::string& id, const std::string& nombre) override;
  void NextAction() override {}
};

/// The pegee's: one of several cards from the deck.
class SpiritAction_Source final : public SpiritAction {
 public:
  void DoAction(const std::string& id, const std::string& nombre) override;
  void NextAction() override {}
};

/// For "Branch", "Item", "River" or "Source"; else null.
std::shared_ptr<SpiritAction> MakeSpiritAction(std::string_view kind);

}  // namespace commonwood
