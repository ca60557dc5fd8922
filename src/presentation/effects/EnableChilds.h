#pragma once

#include <vector>

#include "Prelude.h"

namespace commonwood {

/// Shows other objects along with its own.
class EnableChilds : public Component {
 public:
  std::vector<Link<Object>> childs;

  void OnEnable() override { SetActive(childs, true); }
};

}  // namespace commonwood
