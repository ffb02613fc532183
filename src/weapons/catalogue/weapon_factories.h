/*
 * Declares the way from an id to a weapon in the scene: a provider turns the id into a path, and
 * the factory loads and instantiates what lies there. Ammunition has a separate provider, which
 * the weapon factory does not use.
 */
#pragma once

#include <string_view>

#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

class IDiFactory;
class IResourceLoader;

// Both providers throw, naming the id, when it has no template.
class IWeaponPathProvider {
 public:
  virtual ~IWeaponPathProvider() = default;
  // Returns a view, so the text behind it must outlive the call; the provider below returns string
  // literals, which do.
  virtual std::string_view Get(WeaponId id) const = 0;
};

class WeaponPathProvider final : public IWeaponPathProvider {
 public:
  std::string_view Get(WeaponId id) const override;
};

class IAmmunitionPathProvider {
 public:
  virtual ~IAmmunitionPathProvider() = default;
  virtual std::string_view Get(AmmunitionId id) const = 0;
};

class AmmunitionPathProvider final : public IAmmunitionPathProvider {
 public:
  std::string_view Get(AmmunitionId id) const override;
};

class IWeaponFactory {
 public:
  virtual ~IWeaponFactory() = default;

  // Injected, at the scene's root.
  virtual WeaponRoot& Create(WeaponId id) = 0;
};

class WeaponFactory final : public IWeaponFactory {
 public:
  WeaponFactory(IDiFactory& factory, IResourceLoader& resources, IWeaponPathProvider& paths)
      : _factory(factory), _resources(resources), _paths(paths) {}

  WeaponRoot& Create(WeaponId id) override;

 private:
  IDiFactory& _factory;
  IResourceLoader& _resources;
  IWeaponPathProvider& _paths;
};

}  // namespace smithereens
