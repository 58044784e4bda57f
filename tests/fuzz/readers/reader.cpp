/*
 * Lists the readers in a static array, so that the span handed out stays valid for the whole run.
 */
#include "fuzz/readers/reader.h"

namespace plinth::fuzz {

std::span<const ReaderKind> ReaderKinds() {
    static constexpr ReaderKind kKinds[] = {
        {"share_code", MakeShareCodeReader}, {"save_record", MakeSaveRecordReader},
        {"game_data", MakeGameDataReader},   {"request", MakeRequestReader},
        {"reply", MakeReplyReader},
    };
    return kKinds;
}

}  // namespace plinth::fuzz
