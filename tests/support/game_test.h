#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "playtest/headless_game.h"

namespace smithereens {

// A test of the whole game, which it launches itself once its files and platform are set up. An
// error in the log fails it, the shutdown's included: a test that expects one clears `log.errors`.
class GameTest : public testing::Test {
 protected:
  void TearDown() override {
    game.Shutdown();
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }

  LogCapture log;
  HeadlessGame game;
};

}  // namespace smithereens
