#include "orvik/cutscene/actor_tree.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvik::cutscene {
namespace {

std::string ChildPath(const Object& parent, std::string_view name) {
  return parent.parent ? fmt::format("{}/{}", parent.path, name) : std::string(name);
}

}  // namespace

ActorTree::ActorTree(const ActorRoot& root, Stage& stage) : stage_(stage) {
  Object& top = objects_.emplace_back();
  top.name = kRootName;
  top.local = {root.position, Normalised(root.rotation), root.scale};
  stage_.CreateRoot(top, root);

  for (const InternalObject& record : root.objects) {
    const Object* parent = ParentFor(record.hierarchy, record.name);
    if (!parent) continue;
    const Transform local{record.position, Normalised(record.rotation), record.scale};
    Add(Object::Kind::kNode, *parent, record.name, local, [&](const Object& node) {
      stage_.CreateNode(node, record);
      return true;
    });
  }
  for (const ExternalActor& record : root.actors) {
    const Object* parent = ParentFor(record.hierarchy, record.name);
    if (!parent) continue;
    const Transform local{record.position, FromEuler(record.euler_degrees), record.scale};
    const auto load = [&](const Object& actor) { return stage_.CreateActor(actor, record); };
    if (const Object* actor = Add(Object::Kind::kActor, *parent, record.name, local, load)) {
      actors_.push_back({actor, &record});
    } else {
      stage_.Warn(fmt::format("cannot load the model \"{}\"", record.asset_path));
    }
  }
  stage_.Preload(root);
}

Object* ActorTree::Resolve(const HierarchyPath& reference) {
  std::string_view path = reference.path;
  if (path.empty()) return nullptr;
  if (path == kRootName) return &objects_.front();
  if (path.substr(0, path.find('/')) == kRootName) path.remove_prefix(kRootName.size() + 1);
  Object* object = Walk(path);
  if (!object) stage_.Warn(fmt::format("\"{}\" names no object", reference.path));
  return object;
}

void ActorTree::FollowModels() {
  for (Object* node : model_nodes_) node->local = stage_.ModelNodePose(*node);
}

Object* ActorTree::Walk(std::string_view path) {
  // Each node keeps its whole path, so an absurdly deep one would take memory by the square.
  constexpr std::ptrdiff_t kDeepest = 256;
  if (std::ranges::count(path, '/') >= kDeepest) return nullptr;
  Object* object = &objects_.front();
  while (true) {
    const size_t slash = path.find('/');
    object = Child(*object, path.substr(0, slash));
    if (!object || slash == std::string_view::npos) return object;
    path.remove_prefix(slash + 1);
  }
}

Object* ActorTree::Child(const Object& parent, std::string_view name) {
  if (const auto known = by_path_.find(ChildPath(parent, name)); known != by_path_.end()) {
    return known->second;
  }
  if (parent.kind == Object::Kind::kNode || name.empty()) return nullptr;
  Object* node = Add(Object::Kind::kModelNode, parent, name, {},
                     [&](const Object& wanted) { return stage_.BindModelNode(wanted); });
  if (node) model_nodes_.push_back(node);
  return node;
}

Object* ActorTree::Add(Object::Kind kind, const Object& parent, std::string_view name,
                       const Transform& local, const std::function<bool(const Object&)>& create) {
  objects_.push_back(
      {objects_.size(), kind, &parent, std::string(name), ChildPath(parent, name), local});
  Object& object = objects_.back();
  if (!create(object)) {
    objects_.pop_back();
    return nullptr;
  }
  by_path_.emplace(object.path, &object);
  return &object;
}

const Object* ActorTree::ParentFor(const std::string& hierarchy, const std::string& name) {
  const size_t slash = hierarchy.rfind('/');
  const Object* parent =
      slash == std::string::npos ? &objects_.front() : Walk(hierarchy.substr(0, slash));
  if (parent && !by_path_.contains(ChildPath(*parent, name))) return parent;
  stage_.Warn(fmt::format("cannot create \"{}\": {}", hierarchy,
                          parent ? "another object has that path" : "its parent is missing"));
  return nullptr;
}

}  // namespace orvik::cutscene
