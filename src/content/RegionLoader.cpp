/*
 * Builds the regions from a JSON list and the table files it names, checking each as it goes. Load
 * reads the list, ReadRegion works out the world name and opens a TableFile per table, and the
 * table's type selects the Read overload that fills it. Faults come in two strengths: a failed
 * Require adds a line to the shared errors and reading goes on, while an exception ends the read
 * of the file and leaves the table with the records it had so far.
 */
#include "content/RegionLoader.h"

#include <nlohmann/json.hpp>

#include "board/Player.h"
#include "board/spirits/SpiritAction.h"
#include "content/Sounds.h"
#include "content/TableFile.h"
#include "rules/Deck.h"

// Each table has a Read that fills it, and then checks that it holds every record the game will ask for:
// nobody who looks something up expects a miss.
namespace commonwood {
namespace {

using Json = TableFile::Json;

constexpr size_t kMostSlots = 10;

/// Every enumerator of one of the vocabulary's enumerations.
template <class Enum>
std::vector<Enum> All() {
  // Counts up from 0 until ToString gives an empty text. The enumerators must therefore be
  // consecutive, and ToString must answer "" for the first value past the last; a gap would cut
  // the list short.
  std::vector<Enum> values;
  for (int i = 0; *ToString(static_cast<Enum>(i)); ++i) values.push_back(static_cast<Enum>(i));
  return values;
}

// The reverse of ToString, found by trying each enumerator. A JSON value that isn't a string
// matches none of them and ends in the same exception.
template <class Enum>
Enum Named(const Json& name) {
  for (Enum value : All<Enum>()) {
    if (name == ToString(value)) return value;
  }
  throw std::invalid_argument("unknown name " + name.dump());
}

template <class Record>
void RequireEveryCard(TableFile& file, const std::vector<Record>& records) {
  // Ids are made from the numbers 0 to kCardKinds - 1 and looked up, so a mistyped id shows as the
  // one that is missing. A surplus record is no error.
  for (int kind = 0; kind < kCardKinds; ++kind) {
    const std::string id = CardId(kind);
    file.Require(FirstWith(records, &Record::id, id), "record " + id);
  }
}

/// Cards name their items, spirits and backgrounds, which the file lists once under `list`.
const Json& Shared(const Json& json, const char* list, const Json& name) {
  // Both lookups throw when the list or the name is absent, which ends the read of the file.
  return json.at(list).at(name.get<std::string>());
}

void Read(TableFile& file, const Json& json, CardLoader& table) {
  for (const Json& card : json.at("cards")) {
    const Json& item = Shared(json, "items", card.at("item"));
    const Json& spirit = Shared(json, "spirits", card.at("spirit"));
    const Json& fondo = Shared(json, "backgrounds", card.at("fondo"));
    // Plain [] on a const JSON object needs the key to be there. The at calls above have already
    // thrown if item, spirit or fondo is absent.
    table.cards.push_back({
        .id = card.at("id"),
        .item = {Named<cardItem>(card["item"]), file.PictureAt(item.at("image")),
                 Named<TipoPieza>(item.at("tipo"))},
        .spirit = {Named<cardSpirit>(card["spirit"]), file.OptionalPicture(spirit, "image")},
        .fondo = {card["fondo"], file.PictureAt(fondo.at("image")), file.PictureAt(fondo.at("imageGUI"))},
        .complete = file.PictureAt(card.at("complete")),
    });
  }
  RequireEveryCard(file, table.cards);
}

// These two may share the card table's file, of which each reads only what it needs.
void Read(TableFile& file, const Json& json, RiverLoader& table) {
  for (const Json& card : json.at("cards")) {
    const Json& item = Shared(json, "items", card.at("item"));
    // A list apart from the card table's "spirits", so that one file can give a spirit a different
    // picture in the river.
    const Json& spirit = Shared(json, "riverSpirits", card.at("spirit"));
    table.rivers.push_back({
        .id = card.at("id"),
        .item = {Named<cardItem>(card["item"]), file.PictureAt(item.at("image"))},
        .spirit = {Named<cardSpirit>(card["spirit"]), file.OptionalPicture(spirit, "image")},
    });
  }
  RequireEveryCard(file, table.rivers);
}

void Read(TableFile& file, const Json& json, TextureLoader& table) {
  for (const Json& card : json.at("cards")) {
    table.images.push_back({card.at("id"), file.PictureAt(card.at("complete"))});
  }
  RequireEveryCard(file, table.images);
}

void Read(TableFile& file, const Json& json, SpiritLoader& table) {
  for (const Json& spirit : json.at("spirits")) {
    table.spirits.push_back({
        .id = spirit.at("id"),
        .Nombre = spirit.at("Nombre"),
        .prefab = file.AssetAt(spirit.at("prefab")),
        .action = MakeSpiritAction(spirit.at("action").get<std::string>()),
        .tipo = Named<cardSpirit>(spirit.at("tipo")),
    });
    // SpiritData calls through action without testing it, so a null one is reported at load.
    file.Require(table.spirits.back().action != nullptr, "action " + spirit["action"].dump());
  }
  for (cardSpirit tipo : All<cardSpirit>()) {
    // The value none needs no record of its own.
    file.Require(tipo == cardSpirit::none || table.GetData(tipo), fmt::format("spirit {}", ToString(tipo)));
  }
}

/// Each entry is one picture, painted once for every colour of the palette it names.
std::vector<ColorLoader::tipoColor> ReadPainted(TableFile& file, const Json& json, const char* list) {
  std::vector<ColorLoader::tipoColor> entries;
  for (const Json& entry : json.at(list)) {
    const Picture picture = file.PictureAt(entry.at("picture"));
    entries.push_back({Named<TipoPieza>(entry.at("ficha")), {}});
    for (const auto& [name, paint] : Shared(json, "palettes", entry.at("palette")).items()) {
      // The first character is dropped and the rest read as hexadecimal: "#ff8000" gives 0xff8000.
      // A text without hex digits after it throws.
      const Color color = Color::Hex(std::stoul(paint.get<std::string>().substr(1), nullptr, 16));
      entries.back().color.push_back({Named<PlayerColor>(name), picture ? picture.Coloured(color) : picture});
    }
  }
  return entries;
}

void Read(TableFile& file, const Json& json, ColorLoader& table) {
  table.tipos = ReadPainted(file, json, "tipos");
  table.placeHolders = ReadPainted(file, json, "placeHolders");
  for (const Json& entry : json.at("avatares")) {
    table.avatares.push_back({Named<PlayerColor>(entry.at("color")), file.PictureAt(entry.at("picture"))});
  }

  for (PlayerColor color : All<PlayerColor>()) {
    for (TipoPieza kind : All<TipoPieza>()) {
      // Trunk pieces are required in the none colour alone, the other kinds in every colour, none
      // included.
      if (IsTrunk(kind) && color != PlayerColor::none) continue;
      file.Require(bool{table.GetData(color, kind)}, fmt::format("{} {}", ToString(color), ToString(kind)));
    }
    file.Require(bool{table.GetPlaceHolder(color, TipoPieza::flower)},
                 fmt::format("{} flower slot", ToString(color)));
  }
  file.Require(std::ssize(table.avatares) >= kAvatars, "avatars");
}

void Read(TableFile& file, const Json& json, AvatarLoader& table) {
  for (const Json& entry : json.at("avatares")) {
    table.avatares.push_back({Named<PlayerColor>(entry.at("color")), file.PictureAt(entry.at("picture"))});
  }
}

void Read(TableFile& file, const Json& json, SpriteLoader& table) {
  // A picture's place in the list is the id that SpriteLoader::GetData takes. One that fails to
  // load with an AssetError still fills its place, as an empty picture, so the ids after it don't
  // shift.
  for (const Json& name : json.at("images")) table.images.push_back(file.PictureAt(name));
}

void Read(TableFile& file, const Json& json, SoundLoader& table) {
  for (const Json& name : json.at("BGs")) table.BGs.push_back(file.AssetAt(name));
  // FX is indexed by SoundId, so the file must keep the order of that enumeration. The check below
  // finds a list that is too short, such as nine entries where kSoundCount is 10, but not two that
  // are swapped.
  for (const Json& name : json.at("FX")) table.FX.push_back(file.AssetAt(name));
  file.Require(!table.BGs.empty(), "music");
  file.Require(table.FX.size() >= kSoundCount, "sound effects");
}

std::vector<SlotTemplate> ReadSlots(const Json& prefab, const char* list) {
  std::vector<SlotTemplate> slots;
  for (const Json& slot : prefab.value(list, Json::array())) {
    slots.push_back({Named<TipoPieza>(slot.at("tipo")), slot.value("angle", 0), slot.value("y", 0.f),
                     slot.value("length", 0.f)});
  }
  // The limit applies to alternatives as well as slots, and an absent list counts as empty. The
  // member "t" is sure to exist here, because the caller's braces evaluate prefab.at("t") before
  // they call this.
  if (slots.size() > kMostSlots) throw std::length_error("more than ten slots on " + prefab["t"].dump());
  return slots;
}

void Read(TableFile& file, const Json& json, PrefabLoader& table) {
  for (const Json& prefab : json.at("prefabs")) {
    table.prefabs.push_back({Named<TipoPieza>(prefab.at("t")), ReadSlots(prefab, "slots"),
                             ReadSlots(prefab, "alternatives"), file.OptionalPicture(prefab, "tip"),
                             file.OptionalPicture(prefab, "foliage")});
  }
  for (TipoPieza kind : All<TipoPieza>()) {
    file.Require(table.GetPrefab(kind), fmt::format("template {}", ToString(kind)));
  }
  const PieceTemplate* branch = table.GetPrefab(TipoPieza::branch);
  // When the branch template itself is absent, the loop above has reported it, and this check
  // stays quiet.
  file.Require(!branch || FirstWith(branch->slots, &SlotTemplate::tipo, TipoPieza::branch),
               "branch slot on the branch");
}

Region ReadRegion(const Json& json, std::vector<std::string>& errors) {
  Region region;
  region.id = json.at("id");
  region.nombre = json.at("nombre");
  region.tree = json.at("tree");
  const std::string world = WorldName(region.id);
  // Paths with "{world}" need this name. The exception passes up to the read of the region list in
  // Load, so the regions after this one aren't read either.
  if (world.empty()) throw std::invalid_argument("no number in the region id " + region.id);

  // A fault inside a table's file is caught by that file's own Read, and the later tables still
  // load. A member absent from the region's entry throws before that, and ends the region list.
  const auto load = [&](const char* member, auto& table) {
    TableFile file(json.at(member), world, errors);
    file.Read([&](const Json& content) { Read(file, content, table); });
  };
  load("prefabLoader", region.prefabLoader);
  load("cardLoader", region.cardLoader);
  load("spiritLoader", region.spiritLoader);
  load("colorLoader", region.colorLoader);
  load("avatarLoader", region.avatarLoader);
  load("spriteLoader", region.spriteLoader);
  load("soundLoader", region.soundLoader);
  load("textureLoader", region.textureLoader);
  load("riverLoader", region.riverLoader);
  return region;
}

}  // namespace

RegionLoader RegionLoader::Load(const std::string& path) {
  RegionLoader loader;
  // The list belongs to no world, hence the empty name. The tables write to this same error list
  // through ReadRegion, so the lines stand in the order in which the faults were found.
  TableFile file(path, "", loader.errors);
  file.Read([&](const Json& json) {
    for (const Json& region : json.at("regions")) loader.regions.push_back(ReadRegion(region, loader.errors));
    file.Require(!loader.regions.empty(), "regions");
  });
  return loader;
}

std::vector<std::string> RegionLoader::regionsId() const {
  std::vector<std::string> ids;
  for (const Region& region : regions) ids.push_back(region.id);
  return ids;
}

}  // namespace commonwood
