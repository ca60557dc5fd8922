/*
 * Projects through the lens, or without one keeps the matrix's x axis, y axis and translation.
 */
#include "engine/render/Visual.h"

namespace engine {

std::optional<Affine> Placement::Project(const Mat4& world) const {
  return lens ? lens->Project(world) : Affine{world[0], world[1], world[3]};
}

}  // namespace engine
