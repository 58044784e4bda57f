#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plinth::online {

/// Where the profile and the device id that go with a backend are kept: in the data folder itself for the embedded
/// backend, whose URL is empty, and in a folder below it for each server. So one backend's values never overwrite
/// another's, and no server learns an id that would open an account elsewhere.
std::filesystem::path BackendFolder(const std::filesystem::path& dataFolder, std::string_view url);

/// The 128 random bits that stand for this device, made on first use and kept in a file that only its owner can read.
/// Throws std::runtime_error when they can be neither read nor kept.
std::string LoadDeviceId(const std::filesystem::path& folder);

}  // namespace plinth::online
