/*
 * Finds or makes the texture for a picture at the size it is shown. Of picks the best raster at
 * hand and, if that fits badly, queues a better one for the worker; a later call for the same
 * picture collects and uploads it, so the video device is never touched from the worker. The mutex
 * guards only the queue of orders. BeginFrame sets the time that rasters are stamped with, and
 * drops or moves them between frames.
 */
#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {
namespace {

/// A raster serves while it is this much wider than what is shown: neither blurred nor grainy.
constexpr float kLeastRatio = 0.97F, kMostRatio = 1.4F;
/// A picture that has outgrown its raster is probably still growing.
constexpr float kHeadroom = 1.15F;
constexpr float kSmallestRaster = 12;
constexpr double kUnusedSeconds = 5;
/// A picture keeps its last raster for good when that has no more pixels than this.
constexpr int kKeptPixels = 200 * 200;
/// Moved into the atlas before a frame at most, so that a new scene's many rasters don't hold one up.
constexpr int kMovedPixels = 128 * 128 * 4;

/// A size of the picture's own shape that covers `pixels`.
glm::ivec2 RasterSize(const Picture& picture, Vec2 pixels) {
  // A 200 by 100 picture wanted at 300 by 120 gets the larger scale, 1.5, and so a raster of 300
  // by 150. The clamp applies to the longer side.
  const Vec2 size = picture.Size();
  const float longer = std::max(size.x, size.y);
  const float scale = std::clamp(std::max(pixels.x / size.x, pixels.y / size.y), kSmallestRaster / longer,
                                 kLargestBitmap / longer);
  return glm::max(glm::ivec2(glm::round(size * scale)), 1);
}

float Ratio(glm::ivec2 raster, glm::ivec2 wanted) {
  return static_cast<float>(raster.x + raster.y) / static_cast<float>(wanted.x + wanted.y);
}

}  // namespace

// The worker is the last member, so it starts when the queue and mutex exist, and is stopped and
// joined before they go.
TextureCache::TextureCache(Video& video)
    : video(video), atlas(video), worker(std::bind_front(&TextureCache::Work, this)) {}

TextureCache::Entry TextureCache::Upload(Bitmap bitmap) {
  Entry entry{.size = bitmap.size, .lastUsed = now, .own = video.Upload(bitmap)};
  entry.texture = entry.own.get();
  if (Atlas::Takes(bitmap.size)) {
    entry.forAtlas = std::make_unique<Bitmap>(std::move(bitmap));
    forAtlas = true;
  }
  return entry;
}

void TextureCache::MoveIntoAtlas(Entry& entry, int& budget) {
  if (!entry.forAtlas) return;
  // A raster moves whole as long as any budget is left, so the last one may overrun it.
  if (budget <= 0) {
    forAtlas = true;  // Next time.
    return;
  }
  budget -= entry.size.x * entry.size.y;
  if (std::optional<Atlas::Place> place = atlas.Add(*entry.forAtlas)) {
    entry.texture = place->texture;
    entry.uv = place->uv;
    entry.slot = std::move(place->slot);
    entry.own.reset();
  }
  // Without a place in the atlas, the raster stays in its own texture and isn't tried again.
  entry.forAtlas.reset();
}

// The reference holds only until the next call for the same picture, which may grow the vector, or
// the next BeginFrame.
const TextureCache::Entry& TextureCache::Of(const Picture& picture, Vec2 pixels) {
  Sizes& sizes = pictures[picture.Key()];
  // Only polls. Taking the result empties the future, which allows the next order.
  if (sizes.coming.valid() && sizes.coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    sizes.rasters.push_back(Upload(sizes.coming.get()));
  }

  const glm::ivec2 wanted = RasterSize(picture, pixels);
  // The smallest raster that is large enough, else the largest.
  const auto best = std::ranges::min_element(sizes.rasters, {}, [&](const Entry& raster) {
    // Ratios of 0.5, 1.2 and 2 pick 1.2. With only 0.5 and 0.8, both too small, the subtraction
    // makes 0.8 the lower score.
    const float ratio = Ratio(raster.size, wanted);
    return ratio >= kLeastRatio ? ratio : kLargestBitmap - ratio;
  });
  const float ratio = best == sizes.rasters.end() ? 0 : Ratio(best->size, wanted);
  if (ratio < kLeastRatio || ratio > kMostRatio) {
    // With nothing to stand in, even an impatient caller has to wait. Past this line, `best` is a
    // real raster.
    if (ratio == 0 || patient) return sizes.rasters.emplace_back(Upload(picture.Rasterise(wanted)));
    Order(sizes, picture, ratio < 1 ? RasterSize(picture, Vec2(wanted) * kHeadroom) : wanted);
  }
  best->lastUsed = now;
  return *best;
}

const TextureCache::Entry& TextureCache::Of(std::size_t key, const std::function<Bitmap()>& make) {
  Entry& entry = others[key];
  // A size of 0 marks an entry that the lookup has just created.
  if (entry.size.x == 0) entry = Upload(make());
  entry.lastUsed = now;
  return entry;
}

void TextureCache::Order(Sizes& sizes, const Picture& picture, glm::ivec2 pixels) {
  // One order per picture at a time; if the size has changed again by its arrival, a later call
  // orders anew.
  if (sizes.coming.valid()) return;
  const std::scoped_lock lock(mutex);
  sizes.coming = orders.emplace_back([picture, pixels] { return picture.Rasterise(pixels); }).get_future();
  ordered.notify_one();
}

void TextureCache::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // A stop ends the loop even if orders are left.
  while (ordered.wait(lock, stop, [this] { return !orders.empty(); }) && !stop.stop_requested()) {
    std::packaged_task<Bitmap()> order = std::move(orders.front());
    orders.pop_front();
    lock.unlock();
    // Runs unlocked, so that Order never waits for a drawing to finish. An exception travels
    // through the future to Of.
    order();
    lock.lock();
  }
}

void TextureCache::BeginFrame(double time) {
  now = time;
  if (now - lastSweep > 1) DropUnused();
  // Cleared before the moves, since MoveIntoAtlas sets it again when the budget runs out.
  if (std::exchange(forAtlas, false)) {
    int budget = kMovedPixels;
    for (auto& [key, sizes] : pictures) {
      for (Entry& raster : sizes.rasters) MoveIntoAtlas(raster, budget);
    }
    for (auto& [key, other] : others) MoveIntoAtlas(other, budget);
  }
}

void TextureCache::DropUnused() {
  lastSweep = now;
  const auto unused = [this](const Entry& entry) { return now - entry.lastUsed > kUnusedSeconds; };
  std::erase_if(others, [&](const auto& other) { return unused(other.second); });

  for (auto& [key, sizes] : pictures) {
    // Puts the longest unused raster at the back, where the loop removes it.
    std::ranges::sort(sizes.rasters, std::greater{}, &Entry::lastUsed);
    while (!sizes.rasters.empty() && unused(sizes.rasters.back())) {
      const glm::ivec2 size = sizes.rasters.back().size;
      if (sizes.rasters.size() == 1 && size.x * size.y <= kKeptPixels) break;
      sizes.rasters.pop_back();
    }
  }
  // An order still under way is simply forgotten: a packaged task's future doesn't block when
  // destroyed.
  std::erase_if(pictures, [](const auto& picture) { return picture.second.rasters.empty(); });
}

}  // namespace engine
