#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "content/Lookup.h"

namespace commonwood {

class SpiritAction;

struct SpiritData {
  std::string id;
  std::string Nombre;
  std::string prefab;  ///< Asset path of the figure's rig.
  std::shared_ptr<SpiritAction> action;
  cardSpirit tipo = cardSpirit::none;

  void DoAction() const;
  bool CanActivate() const;
};

/// The spirit figures and what they do.
struct SpiritLoader {
  std::vector<SpiritData> spirits;

  const SpiritData* GetData(const std::string& id) const { return FirstWith(spirits, &SpiritData::id, id); }
  const SpiritData* GetData(cardSpirit tipo) const { return FirstWith(spirits, &SpiritData::tipo, tipo); }
};

}  // namespace commonwood
