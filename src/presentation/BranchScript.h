#pragma once

#include "Prelude.h"

namespace commonwood {

/// Sways two decorative branches.
class BranchScript : public Component {
 public:
  Link<Object> topPosition, botPosition;
  /// A branch that starts beyond these is turned to lie along the edge.
  float LeftMargin = -16.5F, RightMargin = 16.5F;
  float BottomMargin = 1.3F, TopMargin = 15.2F;
  /// Degrees to either side.
  float maxAngle = 1;
  float speed = 0.5F;

  /// Opens the branches like a pair of scissors.
  void Rotate(float angle);

  void Start() override;
  void Update() override;

 private:
  void LayOut(Object& branch, const Object& other) const;
  void Move(Object& branch, float originalAngle, float& destinationAngle) const;

  /// Degrees: X is the bottom branch's and Y the top one's.
  float originalAngleX = 0, originalAngleY = 0;
  float destinationAngleX = 0, destinationAngleY = 0;
};

}  // namespace commonwood
