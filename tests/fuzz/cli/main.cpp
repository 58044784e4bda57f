// plinth-fuzz --reader=NAME CORPUS_FOLDER [the fuzzer's own options]. tools/fuzz is the way to run it.

#include <cstdlib>

#include <fmt/core.h>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/readers/reader.h"

namespace {

using namespace plinth;

/// Made inside a function, so that it is destroyed before the game's own static state.
fuzz::Reader& TheReader(const fuzz::ReaderKind* kind = nullptr) {
    static const auto reader = kind->make();
    return *reader;
}

[[noreturn]] void ListReaders() {
    for (const fuzz::ReaderKind& kind : fuzz::ReaderKinds()) fmt::print("{}\n", kind.name);
    std::exit(EXIT_SUCCESS);
}

}  // namespace

/// The fuzzer passes over options that begin with two dashes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 3) ListReaders();
    const std::string_view option = (*argv)[1];
    const std::filesystem::path corpus = (*argv)[2];

    for (const fuzz::ReaderKind& kind : fuzz::ReaderKinds()) {
        if (option != fmt::format("--reader={}", kind.name)) continue;
        Log::SetSink([](Log::Level, std::string_view) {});
        fuzz::Reader& reader = TheReader(&kind);
        if (!is_directory(corpus)) return 0;
        for (int number = 0; const Bytes& seed : reader.Seeds())
            WriteFile(corpus / fmt::format("seed-{}", number++), seed);
        return 0;
    }
    fmt::print(stderr, "{} names no reader.\n", option);
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TheReader().Read({data, size});
    return 0;
}
