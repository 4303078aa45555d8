/*
 * Cuts incoming bytes into RoutedFrames, keeping the unconsumed bytes in pending_ across Feed
 * calls. At each position it tries the current session's frame length first, then every protocol's
 * handshake words. A whole handshake makes that protocol the session and calls its Begin. Bytes
 * that fit neither collect in garbage_ and come out as one GARBAGE frame before the next real
 * frame or at the end of the call.
 */
#include "tools/radiosim/FrameRouter.h"

#include <algorithm>

namespace vorn::radiosim {

FrameRouter::Match FrameRouter::MatchHandshake(RadioProtocol*& protocol,
                                               std::size_t& length) const {
    Match best = Match::None;
    for (const auto& candidate : protocols_) {
        for (const std::string_view word : candidate->Handshakes()) {
            // Compares over the shorter length, so pending "PRO" is a prefix of PROGRAM and
            // pending "PROGRAMx" is a whole match of length 7.
            const std::size_t common = std::min(word.size(), pending_.size());
            if (!std::equal(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(common),
                            pending_.begin())) {
                continue;
            }
            if (pending_.size() >= word.size()) {
                protocol = candidate.get();
                length = word.size();
                // The first whole word wins at once; a prefix counts only when no word is whole.
                return Match::Whole;
            }
            best = Match::Prefix;
        }
    }
    return best;
}

void FrameRouter::FlushGarbage(std::vector<RoutedFrame>& frames) {
    if (garbage_.empty()) return;
    // After the move garbage_ is valid but unspecified, so clear() makes it empty for the next
    // run.
    frames.push_back({std::move(garbage_), {{}, "GARBAGE", ""}});
    garbage_.clear();
}

std::vector<RoutedFrame> FrameRouter::Feed(std::span<const std::uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    std::vector<RoutedFrame> frames;
    while (!pending_.empty()) {
        if (session_ != nullptr) {
            // The session is asked first, so its command bytes are never taken for the start of a
            // handshake.
            const std::size_t length = session_->FrameLength(pending_);
            if (length > 0) {
                if (pending_.size() < length) break;
                FlushGarbage(frames);
                std::vector<std::uint8_t> frame(pending_.begin(), pending_.begin() + length);
                pending_.erase(pending_.begin(), pending_.begin() + length);
                FrameReply reply = session_->Handle(frame);
                frames.push_back({std::move(frame), std::move(reply)});
                continue;
            }
        }
        RadioProtocol* protocol = nullptr;
        std::size_t length = 0;
        const Match match = MatchHandshake(protocol, length);
        // A possible handshake, like an unfinished frame, stops the loop, and its bytes wait in
        // pending_ for the next Feed or for DropPartial.
        if (match == Match::Prefix) break;
        if (match == Match::Whole) {
            FlushGarbage(frames);
            std::vector<std::uint8_t> word(pending_.begin(), pending_.begin() + length);
            pending_.erase(pending_.begin(), pending_.begin() + length);
            session_ = protocol;
            FrameReply reply = session_->Begin(
                std::string_view(reinterpret_cast<const char*>(word.data()), word.size()));
            frames.push_back({std::move(word), std::move(reply)});
            continue;
        }
        // The byte fits neither a frame nor a handshake, so it moves to garbage_ and the next
        // position is tried.
        garbage_.push_back(pending_.front());
        pending_.erase(pending_.begin());
    }
    FlushGarbage(frames);
    return frames;
}

std::vector<RoutedFrame> FrameRouter::DropPartial() {
    std::vector<RoutedFrame> frames;
    garbage_.insert(garbage_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    FlushGarbage(frames);
    return frames;
}

}  // namespace vorn::radiosim
