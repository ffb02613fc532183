#pragma once

#include <filesystem>
#include <string_view>

namespace smithereens {

// The files packed with the game: "assets" beside the program, or the installed ones.
const std::filesystem::path& AssetFolder();

// Of a name such as "icons/coin.svg". Throws, naming the file, when it is missing.
std::filesystem::path AssetPath(std::string_view name);

}  // namespace smithereens
