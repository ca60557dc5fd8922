#pragma once

#include <string>

#include "Prelude.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// Pictures from the worlds' zip packages. A package stays open for later requests until CleanAll.
class AssetBundleLoader {
 public:
  /// The picture `assetName` (no extension) of the package `bundlePath`, such as "world1/cards"; empty when
  /// either is missing. A material is a picture too.
  static Picture LoadAsset(const std::string& bundlePath, const std::string& assetName);

  /// Closes every package. Pictures that are still in use stay valid.
  static void CleanAll();
};

}  // namespace commonwood
