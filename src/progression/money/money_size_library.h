/*
 * Holds the coin amount and icon for each prize size, read from configuration and looked up by
 * MoneySize.
 */
#pragma once

#include "core/config/catalogue.h"
#include "engine/render/texture.h"
#include "progression/money/money_size.h"

namespace smithereens {

struct MoneySizeConfig {
  void Read(const ConfigNode& node) {
    // The 0 is the lower bound for the amount.
    node.ReadAtLeast("money", money, 0);
    node.Read("icon", icon);
  }

  int money = 0;
  Sprite icon;
};

struct MoneySizeLibrary : Catalogue<MoneySize, MoneySizeConfig> {};

}  // namespace smithereens
