#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// An encryption key is eight decimal digits in four bytes of packed BCD; digit k lies in byte
// k / 2, the high nibble for even k.
inline constexpr std::string_view kDefaultEncryptionKey = "47203815";

// The eight digits; a nibble above 9 reads as '0'.
std::string ReadEncryptionKey(std::span<const std::uint8_t, 4> bytes);

// Stores a typed key. Exactly "00000000" stores the default key; a shorter text is filled out on
// the left with zeros; a character that is not a digit stores 0; only the first eight characters
// count.
void WriteEncryptionKey(std::string_view text, std::span<std::uint8_t, 4> bytes);

struct EncryptionKeyCodec {
    static std::string Read(std::span<const std::uint8_t, 4> bytes) {
        return ReadEncryptionKey(bytes);
    }
    static void Write(std::string_view text, std::span<std::uint8_t, 4> bytes) {
        WriteEncryptionKey(text, bytes);
    }
};

}  // namespace vorn
