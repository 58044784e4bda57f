#pragma once

#include <string>
#include <vector>

#include "apps/pack/bundle_packer.h"

namespace plinth {

/// What is wrong with the loaded tables and with the bundles in the folder `assets`, a line for each fault.
std::vector<std::string> CheckContent(const std::filesystem::path& assets, const PackedContent& packed);

}  // namespace plinth
