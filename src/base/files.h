#pragma once

#include <filesystem>

#include "base/bytes.h"

namespace plinth {

/// Throws std::runtime_error, naming the file, when it cannot be read.
Bytes ReadFile(const std::filesystem::path& path);

/// Makes the folders that are missing and replaces the file in one step, so no reader sees half of it.
/// Throws std::runtime_error, naming the file, when it cannot be written.
void WriteFile(const std::filesystem::path& path, ByteView bytes);

/// The folder that holds the running program, whatever the working directory.
std::filesystem::path ProgramDirectory();

}  // namespace plinth
