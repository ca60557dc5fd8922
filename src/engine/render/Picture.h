#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A cheap handle to a drawing, which is rasterised only when shown and for the pixels it covers.
class Picture {
 public:
  /// No picture: false, and drawn as nothing.
  Picture() = default;

  /// An SVG file under the asset folder, read once. Throws platform::AssetError.
  static Picture Load(const std::string& path);
  /// An SVG with a viewBox, or a PNG. Throws platform::AssetError, naming it.
  static Picture FromBytes(const std::string& name, std::string bytes);

  /// The same drawing with `color` for its "currentColor".
  Picture Coloured(Color color) const;

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Picture& other) const { return Key() == other.Key(); }

  const std::string& Name() const;
  /// The viewBox, in the drawing's own units (y downwards).
  Rect Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }
  /// The opacity at a point given as fractions of the width and height; 0 outside.
  float AlphaAt(Vec2 fraction) const;

  /// Equal for equal content and colour.
  std::size_t Key() const;
  /// Safe on any thread. A drawing that can't be read is logged and comes out transparent.
  Bitmap Rasterise(glm::ivec2 pixels) const;

 private:
  struct Source;
  std::shared_ptr<const Source> source;
  std::uint32_t currentColor = 0xffffff;
};

}  // namespace engine
