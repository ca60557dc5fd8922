#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "content/Lookup.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// The picture that an effect shows for each card.
struct TextureLoader {
  struct Node {
    std::string id;
    Picture texture;
  };

  std::vector<Node> images;

  Picture GetData(const std::string& id) const {
    const Node* node = FirstWith(images, &Node::id, id);
    return node ? node->texture : Picture{};
  }
};

}  // namespace commonwood
