#include "scenes/Landscape.h"

#include <array>

#include "content/SpriteChanger.h"
#include "content/SpriteChangerRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MainController.h"
#include "presentation/Backdrop.h"
#include "presentation/CameraResolution.h"
#include "presentation/CloudMove.h"
#include "presentation/Layers.h"
#include "presentation/OverviewFit.h"
#include "scenes/Effects.h"

namespace commonwood {

namespace {

/// The numbers of the region's pictures, as in tables/sprites.json.
enum Scenery : int { kSky, kHills, kMeadow, kWideCloud, kSmallCloud, kGrownTree, kTreeShadow };

constexpr float kSkyDepth = 16, kCloudDepth = 12, kHillDepth = 8;

struct Cloud {
  Scenery picture;
  /// Of its right end, which is the first to enter the view.
  Vec2 position;
  float scale, speed;
};

constexpr std::array<Cloud, 7> kClouds{{
    {kWideCloud, {-7.5F, 12.6F}, 0.9F, 0.16F},
    {kSmallCloud, {11.5F, 14.4F}, 0.85F, 0.12F},
    {kSmallCloud, {16, 9.6F}, 0.6F, 0.08F},
    {kWideCloud, {-24, 14.8F}, 0.7F, 0.13F},
    {kSmallCloud, {-17, 9.9F}, 0.7F, 0.1F},
    {kWideCloud, {8, 19.6F}, 1.15F, 0.2F},
    {kSmallCloud, {-10, 18}, 1, 0.14F},
}};
constexpr float kCloudHalfWidth = 2.9F;
constexpr float kCloudsReturnAt = -25;

/// Lets the particles below it follow the world carousel, as the pictures do.
class Weather : public Component {
 public:
  void Update() override {
    if (region == Hub().region) return;
    region = Hub().region;
    for (SpriteChanger* changer : Self().GetAllBelow<SpriteChanger>()) changer->Change();
  }

 private:
  std::string region;
};

/// Pictures of the backdrop lie over one another in the order in which they are added.
SpriteRenderer& AddPicture(Object& object, Scenery picture) {
  auto& sprite = object.Add<SpriteRenderer>(Picture{}, sorting::kBackdrop);
  object.Add<SpriteChangerRenderer>(picture).renderer = sprite;
  return sprite;
}

Object& AddLayer(Object& landscape, std::string name, float depth, Framing framing, bool reachesTop = false) {
  Object& layer = landscape.AddChild(std::move(name));
  layer.Add<Backdrop>(depth, reachesTop, framing);
  return layer;
}

void AddClouds(Object& layer) {
  for (const Cloud& cloud : kClouds) {
    Object& drifting = layer.AddChild("Cloud", {cloud.position, 0});
    drifting.localScale = Vec3(cloud.scale);
    AddPicture(drifting.AddChild("Picture", {-kCloudHalfWidth, 0, 0}), cloud.picture);
    auto& move = drifting.Add<CloudMove>();
    move.speed = cloud.speed;
    move.origen = layer.AddChild("CloudOrigin", {kCloudsReturnAt, cloud.position.y, 0});
  }
}

void AddWeather(Object& landscape) {
  Object& weather = landscape.AddChild("Weather");
  weather.Add<Weather>();
  PutBehind(AddParticles(weather.AddChild("Falling", {-3, 13, 0}), "petal",
                         {.rate = 2.6F,
                          .prewarm = true,
                          .area = {50, 22},
                          .lifetime = {8, 12},
                          .speed = {0.6F, 1.1F},
                          .direction = {-60, -30},
                          .flutter = 0.6F,
                          .size = {0.2F, 0.36F},
                          .angle = {0, 360},
                          .spin = {-70, 70},
                          .color = kWhite.WithAlpha(0.85F),
                          .fadeOut = 0.2F}));
  PutBehind(AddParticles(weather.AddChild("Hovering", {0, 1, 0}), "mote",
                         {.rate = 7,
                          .prewarm = true,
                          .area = {48, 7},
                          .lifetime = {3, 6},
                          .speed = {0.1F, 0.3F},
                          .direction = {30, 150},
                          .flutter = 0.35F,
                          .size = {0.3F, 0.55F},
                          .fadeIn = 0.4F}));
}

}  // namespace

Camera& AddOverviewCamera(Object& parent, std::string name, Framing framing) {
  Object& object = parent.AddChild(std::move(name));
  auto& camera = object.Add<Camera>();
  object.Add<OverviewFit>().framing = framing;
  object.Add<CameraResolution>();
  return camera;
}

Camera& BuildLandscape(Object& parent, Framing framing) {
  Camera& camera = AddOverviewCamera(parent, "MainCamera", framing);
  camera.cullingMask = ~kCardsLayer;
  parent.BuildChild("Landscape", [framing](Object& landscape) {
    AddPicture(AddLayer(landscape, "Sky", kSkyDepth, framing, true), kSky);
    AddClouds(AddLayer(landscape, "Clouds", kCloudDepth, framing));
    AddPicture(AddLayer(landscape, "Hills", kHillDepth, framing), kHills);
    AddPicture(AddLayer(landscape, "Meadow", 0, framing), kMeadow);
    AddWeather(landscape);
  });
  return camera;
}

void AddTreeShadow(Object& tree) { AddPicture(tree.AddChild("Shadow"), kTreeShadow).order = 1; }

Object& AddGrownTree(Object& parent, Vec2 position, float scale) {
  Object& tree = parent.AddChild("GrownTree", {position, 0});
  tree.localScale = Vec3(scale);
  AddTreeShadow(tree);
  AddPicture(tree, kGrownTree).order = 2;
  return tree;
}

}  // namespace commonwood
