#pragma once

#include "Prelude.h"

namespace commonwood {

/// Shows its objects each time it is enabled.
class LoadOptions : public Component {
 public:
  std::vector<Link<Object>> options;

  void OnEnable() override { SetActive(options, true); }
};

}  // namespace commonwood
