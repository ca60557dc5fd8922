#pragma once

#include "Prelude.h"
#include "engine/render/Visual.h"

namespace commonwood {

/// Culling layers. The board camera drops "Spirits" in its close view; only the card camera draws "Cards".
inline constexpr LayerMask kSpiritsLayer = 1U << 1;
inline constexpr LayerMask kCardsLayer = 1U << 2;

/// Sorting layers, from back to front.
namespace sorting {
inline constexpr SortingLayer kBackdrop{"backdrop", -10};
inline constexpr SortingLayer kScenery{"scenery", -5};
inline constexpr SortingLayer kSpirits{"spirits", 10};
inline constexpr SortingLayer kTree{"tree", 20};
inline constexpr SortingLayer kTreeOver{"treeOver", 30};
inline constexpr SortingLayer kCards{"cards", 40};
inline constexpr SortingLayer kEffects{"effects", 50};
}  // namespace sorting

/// The order of the screen canvases, from back to front.
enum CanvasOrder : int {
  kInterfaceCanvas = 0,
  kSpiritPanelCanvas = 10,
  kEffectsCanvas = 15,
  kTutorialCanvas = 20,
  kDialogCanvas = 30,
  kLoadingCanvas = 40,
  kNoticeCanvas = 45,
  kBannerCanvas = 50,
};

}  // namespace commonwood
