#pragma once

// For the files that wrap Cairo, Pango and librsvg, and no others.

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

/// A deleter that calls a C library's function.
template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* pointer) const {
    Free(pointer);
  }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, FreeWith<g_object_unref>>;
using CairoSurface = std::unique_ptr<cairo_surface_t, FreeWith<cairo_surface_destroy>>;

/// A surface that shares the bitmap's pixels.
inline CairoSurface SurfaceOf(Bitmap& bitmap) {
  return CairoSurface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.size.x,
      bitmap.size.y, 4 * bitmap.size.x));
}

template <class Paint>
Bitmap PaintBitmap(glm::ivec2 size, Paint paint) {
  Bitmap bitmap(size);
  const CairoSurface surface = SurfaceOf(bitmap);
  const std::unique_ptr<cairo_t, FreeWith<cairo_destroy>> cairo(cairo_create(surface.get()));
  paint(cairo.get());
  cairo_surface_finish(surface.get());
  return bitmap;
}

}  // namespace engine
