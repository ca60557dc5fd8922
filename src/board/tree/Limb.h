#pragma once

#include <vector>

#include "Prelude.h"
#include "board/tree/TreeShape.h"
#include "engine/render/SpriteRenderer.h"

namespace commonwood {

/// The point `t` of the way along the curve of a limb, counted from its base.
Vec2 AlongLimb(const Pose& pose, float t);

/// Bends the picture of a branch along that curve, tapering from one width to the other.
std::vector<SpriteRenderer::Rib> BendLimb(const Pose& pose, float baseWidth, float tipWidth);

/// How thick wood is that carries so many branches, itself included; with none, a bare tip.
float LimbWidth(int branches);

}  // namespace commonwood
