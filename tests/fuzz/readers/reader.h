#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace plinth::fuzz {

/// One of the ways in which outside bytes reach the program, together with what the program then does with them.
/// Only one may exist at a time.
class Reader {
public:
    virtual ~Reader() = default;

    /// Sound inputs, made by the program's own writers, for a fuzzer to start from.
    virtual std::vector<Bytes> Seeds() = 0;
    /// Must get through any input. An exception that leaves it is a fault.
    virtual void Read(ByteView input) = 0;

protected:
    static void Require(bool holds, const std::string& promise) {
        if (!holds) throw std::logic_error("Broken: " + promise);
    }
};

struct ReaderKind {
    /// Also the name of its folder in tests/fuzz/cases.
    std::string_view name;
    std::unique_ptr<Reader> (*make)();
};

std::span<const ReaderKind> ReaderKinds();

std::unique_ptr<Reader> MakeShareCodeReader();
std::unique_ptr<Reader> MakeSaveRecordReader();
std::unique_ptr<Reader> MakeGameDataReader();
std::unique_ptr<Reader> MakeRequestReader();
std::unique_ptr<Reader> MakeReplyReader();

}  // namespace plinth::fuzz
