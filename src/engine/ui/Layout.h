#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Gives the element's children their centres and sizes, by its flow or by their anchors. The root
/// of a canvas gets its own as well.
void ArrangeChildren(Object& element);

/// Lays out just what it takes to know where this object is.
void LayOutPathTo(Object& object);

}  // namespace engine
