#pragma once

namespace engine {

class Engine;
class Window;

/// Runs frames on the real clock until the game quits, never faster than the display shows them.
void RunFrames(Engine& engine, const Window& window);

}  // namespace engine
