#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "common/json.h"

namespace zelvo {

class PacketEntity;

// One part of a composed message body (envelope, payload, collection list, …).
class PacketComponent {
 public:
  virtual ~PacketComponent() = default;
};

// Writes one component type into a JSON map and reads it back. Codecs are stateless,
// process-wide single instances.
class PacketCodec {
 public:
  virtual ~PacketCodec() = default;
  virtual void encode(PacketEntity& entity, Json& map) const = 0;
  // False rejects the whole message (a required key missing or of the wrong type).
  virtual bool decode(PacketEntity& entity, const Json& map) const = 0;
};

// A message body composed of components, at most one per type, kept in insertion order and
// written by the entity's codecs in list order.
class PacketEntity {
 public:
  explicit PacketEntity(std::vector<const PacketCodec*> codecs) : codecs_(std::move(codecs)) {}
  virtual ~PacketEntity() = default;
  PacketEntity(PacketEntity&&) = default;
  PacketEntity& operator=(PacketEntity&&) = default;

  // The component of type C; created with `make()` (returning std::unique_ptr<C>) and added
  // when the entity has none yet.
  template <class C, class Make>
  C& get(Make&& make) {
    if (C* existing = find<C>()) return *existing;
    std::unique_ptr<C> created = make();
    C& ref = *created;
    components_.emplace_back(std::type_index(typeid(C)), std::move(created));
    return ref;
  }
  template <class C>
  C& get() {
    return get<C>([] { return std::make_unique<C>(); });
  }

  template <class C>
  C* find() const {
    for (const auto& [type, component] : components_) {
      if (type == std::type_index(typeid(C))) return static_cast<C*>(component.get());
    }
    return nullptr;
  }

  std::size_t componentCount() const { return components_.size(); }

  // A new map filled by every codec in list order.
  Json toJson();

 protected:
  // Runs every codec's decode in list order; false when one rejects the map.
  bool decodeFrom(const Json& map);

 private:
  std::vector<const PacketCodec*> codecs_;
  std::vector<std::pair<std::type_index, std::unique_ptr<PacketComponent>>> components_;
};

}  // namespace zelvo
