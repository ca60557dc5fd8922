#pragma once

#include <initializer_list>
#include <vector>

#include "driver/Autoplayer.h"

namespace driver {

/// Plays sensibly and tries everything the game offers, only ever by clicking what it can see. It keeps no
/// plan from one gesture to the next, so it carries on from whatever state it finds.
class CarefulPlayer : public Autoplayer {
 public:
  CarefulPlayer(Driver& driver, std::uint64_t seed) : driver(driver), whim(seed) {}

  void Act() override;

 protected:
  virtual void Clicked(Vec2 /*point*/) {}
  bool Sometimes(float share) { return whim.Float() < share; }

  Driver& driver;
  Random whim;

 private:
  void TakeTurn();
  bool AnswerPanel();
  void ChooseAction();
  void NameJoker();
  void BuildPlay();
  bool ConfirmPlay();
  void Place();
  bool UseSpirit();
  bool ClickSlot();
  template <class Row>
  void SelectThenConfirm(const Row& row, int count, std::string_view button);

  /// Each is false when nothing could be clicked.
  bool Click(Object* target);
  bool Click(std::string_view name) { return Click(driver.Find(name)); }
  bool ClickOneOf(std::vector<Object*> targets);
  bool ClickOneNamed(std::initializer_list<std::string_view> names);

  /// Taps spent on the present play, and plays given up in this turn.
  int taps = 0, failedPlays = 0;
};

}  // namespace driver
