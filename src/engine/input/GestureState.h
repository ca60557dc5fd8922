#pragma once

namespace engine {

enum class GestureState { None, Began, Continuing };

}  // namespace engine
