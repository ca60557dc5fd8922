#pragma once

#include <chrono>

#include "engine/render/Video.h"

namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Passes everything on to a real device, and adds up the time spent in it.
class TimedVideo : public engine::Video {
 public:
  explicit TimedVideo(Video& device) : device(device) {}

  Milliseconds spent{0};

  std::unique_ptr<engine::Texture> Upload(const engine::Bitmap& bitmap) override {
    const Lap lap{spent};
    return device.Upload(bitmap);
  }
  std::unique_ptr<engine::Texture> Reserve(glm::ivec2 size) override {
    const Lap lap{spent};
    return device.Reserve(size);
  }
  void Update(engine::Texture& texture, glm::ivec2 corner, const engine::Bitmap& bitmap) override {
    const Lap lap{spent};
    device.Update(texture, corner, bitmap);
  }
  void Clear(engine::Color color) override {
    const Lap lap{spent};
    device.Clear(color);
  }
  void Clip(std::optional<engine::Rect> area) override { device.Clip(area); }
  /// Not timed: this only queues, and most of that is our own conversion.
  void Triangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                 engine::Blend blend, engine::Filter filter) override {
    device.Triangles(texture, vertices, blend, filter);
  }
  void Present() override {
    const Lap lap{spent};
    device.Present();
  }

 private:
  struct Lap {
    Milliseconds& total;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    ~Lap() { total += std::chrono::steady_clock::now() - start; }
  };

  Video& device;
};

}  // namespace bench
