#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "online/client/transport.h"
#include "online/service/title.h"

namespace plinth {

/// What a backend has to know to serve this game. Its catalogue is the shop's statues, looked up in the tables at each
/// purchase, so the tables may be loaded after the login.
online::Title GameTitle();

/// The way to the server at `url` or, when that is empty, to an embedded backend that keeps its store in `folder`.
/// Throws std::invalid_argument at a URL that it cannot use.
std::unique_ptr<online::Transport> MakeBackendTransport(std::string_view url, const std::filesystem::path& folder);

}  // namespace plinth
