#pragma once

#include <vector>

#include "Prelude.h"
#include "content/Lookup.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// The pictures that change with the region, by number.
struct SpriteLoader {
  std::vector<Picture> images;

  Picture GetData(int id) const { return EntryAt(images, id); }
  const std::vector<Picture>& GetAll() const { return images; }
};

}  // namespace commonwood
