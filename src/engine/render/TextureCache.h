#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"
#include "engine/render/Video.h"

namespace engine {

/// Keeps what has been rasterised for as long as it is in use. A picture that is wanted at a new size
/// is rasterised on another thread while the nearest size stands in, so that zooming never stutters.
/// A new small raster has a texture of its own for its first frame, and moves into the atlas before the
/// next one is drawn: writing into a texture that the frame has already drawn from would make the device
/// finish that part of the frame first.
class TextureCache {
 public:
  struct Entry {
    const Texture* texture = nullptr;
    /// Where the raster lies in the texture.
    Rect uv{{0, 0}, {1, 1}};
    glm::ivec2 size{0};
    double lastUsed = 0;
    /// Small rasters share the atlas's textures, larger ones have one of their own.
    Atlas::Slot slot;
    std::unique_ptr<Texture> own;
    /// The pixels, until they are in the atlas.
    std::unique_ptr<Bitmap> forAtlas;
  };

  explicit TextureCache(Video& video);

  bool patient = false;

  /// Drops the rasters that have gone unused.
  void BeginFrame(double time);
  /// The picture for showing at about `pixels`.
  const Entry& Of(const Picture& picture, Vec2 pixels);
  /// Anything else, made on the spot the first time that its key is asked for.
  const Entry& Of(std::size_t key, const std::function<Bitmap()>& make);

 private:
  struct Sizes {
    std::vector<Entry> rasters;
    std::future<Bitmap> coming;
  };

  Entry Upload(Bitmap bitmap);
  void MoveIntoAtlas(Entry& entry, int& budget);
  void Order(Sizes& sizes, const Picture& picture, glm::ivec2 pixels);
  void Work(const std::stop_token& stop);
  void DropUnused();

  Video& video;
  Atlas atlas;
  double now = 0, lastSweep = 0;
  bool forAtlas = false;
  std::unordered_map<std::size_t, Sizes> pictures;
  std::unordered_map<std::size_t, Entry> others;

  std::mutex mutex;
  std::condition_variable_any ordered;
  std::deque<std::packaged_task<Bitmap()>> orders;
  std::jthread worker;
};

}  // namespace engine
