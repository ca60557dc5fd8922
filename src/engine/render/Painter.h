#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Typesetter.h"
#include "engine/render/Video.h"

namespace engine {

/// A rectangle with round corners.
struct BoxShape {
  float radius = 0;
  /// When above 0, only a band of this width inside the edge is painted.
  float border = 0;
  /// How far the edge is smeared to either side.
  float blur = 0;
  bool roundTop = true, roundBottom = true;
  /// Leaves out the middle, which something else will cover.
  bool hollow = false;
};

/// Draws pictures, boxes and text, each rasterised for the pixels it covers.
class Painter {
 public:
  explicit Painter(Video& video) : video(video), textures(video) {}

  /// The picture fills `area`, its top left corner at area.min.
  void DrawPicture(const Picture& picture, const Affine& toScreen, const Rect& area, Color tint,
                   Blend blend = Blend::Normal);
  /// Triangles in screen coordinates, textured with the picture as it would look `pixels` large.
  void DrawMesh(const Picture& picture, Vec2 pixels, std::span<const Vertex> triangles,
                Blend blend = Blend::Normal);
  void DrawBox(const BoxShape& shape, const Affine& toScreen, const Rect& area, Color top, Color bottom);
  /// `corner` is the top left corner of the block.
  void DrawText(const TextBlock& block, const Affine& toScreen, Vec2 corner, Color color);

  void BeginFrame(double now, float interfaceScale);
  /// Until the matching pop, nothing is drawn outside this screen rectangle or those pushed before.
  void PushClip(const Rect& area);
  void PopClip();
  /// Never makes do with a raster of another size while the right one is made: for screenshots.
  void BePatient() { textures.patient = true; }

 private:
  void DrawQuad(const TextureCache::Entry* raster, const Affine& toScreen, const Rect& area, Color tint,
                Blend blend, Filter filter = Filter::Linear);

  Video& video;
  TextureCache textures;
  float restingScale = 1;
  std::vector<Rect> clips;
  std::vector<Vertex> placed;
};

}  // namespace engine
