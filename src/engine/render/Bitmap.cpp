/*
 * Saves a bitmap as PNG through a Cairo surface over its own copy's pixels.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/Cairo.h"

namespace engine {

bool SavePng(Bitmap bitmap, const std::filesystem::path& file) {
  return cairo_surface_write_to_png(SurfaceOf(bitmap).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace engine
