// The actor root as sequence files spell it.
#pragma once

#include "orvik/cutscene/actor_root.h"
#include "orvik/cutscene/fields.h"

namespace orvik::cutscene {

template <>
struct Format<HierarchyPath> {
  using R = HierarchyPath;
  static constexpr std::tuple kFields{
      Required("hierarchyPath", &R::path),
  };
};

template <>
struct Format<Camera> {
  using R = Camera;
  static constexpr std::string_view kType = "Camera";
  static constexpr std::tuple kFields{
      Required("enabled", &R::enabled),
      Required("fieldOfView", &R::field_of_view),
      Required("nearClipPlane", &R::near_clip),
      Required("farClipPlane", &R::far_clip),
      Required("clearFlags", &R::clear_flags),
      Required("backgroundColor", &R::background),
      Required("cullingMask", &R::culling_mask),
      Required("depth", &R::depth),
      Required("isOrthoGraphic", &R::orthographic),
      Optional("aspect", &R::aspect),
  };
};

template <>
struct Format<CameraAutoAspector> {
  using R = CameraAutoAspector;
  static constexpr std::string_view kType =
      "Common.CameraAutoAspector, BrovelKit_Core, Version=1.0.0.0, "
      "Culture=neutral, PublicKeyToken=null";
  static constexpr std::tuple kFields{
      Required("enabled", &R::enabled),
  };
};

template <>
struct Format<TimelineShaker> {
  using R = TimelineShaker;
  static constexpr std::string_view kType =
      "UniScene.TimelineShaker, BrovelKit_Core, Version=1.0.0.0, "
      "Culture=neutral, PublicKeyToken=null";
  static constexpr std::tuple kFields{
      Required("enabled", &R::enabled),
  };
};

template <>
struct Format<EntityPositionFixer> {
  using R = EntityPositionFixer;
  static constexpr std::string_view kType =
      "UniScene.EntityPositionFixer, BrovelKit_Core, Version=1.0.0.0, "
      "Culture=neutral, PublicKeyToken=null";
  static constexpr std::tuple kFields{
      Required("enabled", &R::enabled),
      Required("color", &R::colour),
      Required("offset", &R::offset),
  };
};

template <>
struct Format<InternalObject> {
  using R = InternalObject;
  static constexpr std::tuple kFields{
      Required("name", &R::name),
      Required("hierarchy", &R::hierarchy),
      Required("localPosition", &R::position),
      Required("localRotation", &R::rotation),
      Required("localScale", &R::scale),
      Required("active", &R::active),
      Required("layer", &R::layer),
      Required("tag", &R::tag),
      Required("Components", &R::components),
  };
};

template <>
struct Format<ExternalActor> {
  using R = ExternalActor;
  static constexpr std::tuple kFields{
      Required("assetPath", &R::asset_path),
      Required("name", &R::name),
      Required("hierarchy", &R::hierarchy),
      Required("hierarchyDepth", &R::hierarchy_depth),
      Required("parentActorRef", &R::parent_actor),
      Required("localPosition", &R::position),
      Required("localRotation", &R::euler_degrees),
      Required("localScale", &R::scale),
      Required("skin", &R::skin),
      Required("active", &R::active),
      Required("layer", &R::layer),
      Required("tag", &R::tag),
  };
};

template <>
struct Format<ActorSkin> {
  using R = ActorSkin;
  static constexpr std::tuple kFields{
      Required("name", &R::name),
      Required("type", &R::type),
      Required("career", &R::career),
      Required("bodyId", &R::body),
      Required("weapon", &R::weapon),
      Required("weaponFashion", &R::weapon_fashion),
      Required("offhand", &R::offhand),
      Required("offhandFashion", &R::offhand_fashion),
      Required("bodyFashion", &R::body_fashion),
      Required("mount", &R::mount),
      Required("awaken", &R::awaken),
      Required("enhLevel", &R::enhancement_level),
      Required("polymorph", &R::polymorph),
  };
};

template <>
struct Format<ActorRoot> {
  using R = ActorRoot;
  static constexpr std::tuple kFields{
      Required("name", &R::name),
      Required("hierarchy", &R::hierarchy),
      Required("position", &R::position),
      Required("rotation", &R::rotation),
      Required("localScale", &R::scale),
      Required("storePath", &R::store_path),
      Optional("InternalObjects", &R::objects),
      Optional("externalActors", &R::actors),
      Optional("actorSkins", &R::skins),
      Optional("externalSounds", &R::sounds),
      Optional("externalVFXs", &R::effects),
  };
};

}  // namespace orvik::cutscene
