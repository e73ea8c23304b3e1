/*
 * Turns stored reason codes into names and maps a walk skip onto a LeftOutReason: unreadable skips
 * longer than kMaxWalkPath become TooLong, denied and privacy skips become Denied, partial
 * listings become Unreadable, and rule skips give nothing.
 */
#include "walk/left_out.h"

namespace kelvaro::engine {

const char* leftOutReasonName(uint8_t code) {
    // An unknown code falls out of the switch and reads as "unreadable".
    switch (LeftOutReason(code)) {
    case LeftOutReason::Denied: return "denied";
    case LeftOutReason::TooLong: return "too_long";
    case LeftOutReason::Unreadable: break;
    }
    return "unreadable";
}

std::optional<LeftOutReason> leftOutReason(const WalkSkip& skip) {
    switch (SkipReason(skip.reason)) {
    case SkipReason::Unreadable:
        return skip.path.size() > kMaxWalkPath ? LeftOutReason::TooLong : LeftOutReason::Unreadable;
    case SkipReason::Denied:
    case SkipReason::Privacy: return LeftOutReason::Denied;
    case SkipReason::Partial: return LeftOutReason::Unreadable;
    default: return std::nullopt;
    }
}

}  // namespace kelvaro::engine
