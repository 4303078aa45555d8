/*
 * Turns the simulator's command-line words into a SimOptions and supplies the usage text.
 * ParseSimOptions walks the words left to right, and each option name picks one field. Three
 * nested helpers take the value: value reads the next word, number parses it as a non-negative
 * decimal or hexadecimal long, and address also caps it at 0xFFFF. The first unknown option,
 * missing value or bad number stops the walk with false and a message in error, and options read
 * before it stay set. When an option repeats, its later value overwrites the earlier one.
 */
#include "tools/radiosim/SimOptions.h"

#include <charconv>

namespace vorn::radiosim {
namespace {

// Accepts only a string made wholly of digits in base. For base 16 one leading "0x" or "0X" is
// stripped first, because from_chars does not take that prefix. Example: "0x1F" gives 31, while
// "12k" fails because parsing stops before end. An empty string or a bare "0x" fails the empty
// test. Out-of-range input fails through error, and a parsed negative fails value >= 0.
bool ParseNumber(const std::string& text, long& value, int base = 10) {
    std::string_view digits = text;
    if (base == 16 && (digits.starts_with("0x") || digits.starts_with("0X")))
        digits.remove_prefix(2);
    const auto* end = digits.data() + digits.size();
    const auto [last, error] = std::from_chars(digits.data(), end, value, base);
    return !digits.empty() && error == std::errc() && last == end && value >= 0;
}

}  // namespace

// Printed for --help and after a parse error; the option names here must match the strings
// compared in ParseSimOptions, which never reads this text.
const char* SimUsage() {
    return "usage: vorn-radiosim [options]\n"
           "A simulated radio. Without --device it opens a pseudo-terminal and prints the path of\n"
           "its device as the first line on standard output; programs use that path as their\n"
           "serial port. It runs until it is interrupted (or hangs up as told).\n\n"
           "  --device PATH            use this serial device instead of a pseudo-terminal\n"
           "  --link PATH              also make PATH a symbolic link to the device\n"
           "  --model NAME             the radio's model name, memory 0x00-0x07 (default RM310)\n"
           "  --memory FILE            load the 64 KiB memory (raw, or a .dat codeplug file)\n"
           "  --save-memory FILE       write the memory (64 KiB raw) when the simulator ends\n"
           "  --calibration FILE       load the calibration block (test file or 384-byte block)\n"
           "  --save-calibration FILE  write the calibration block as a test file at the end\n"
           "  --trace FILE             write every frame received, one line each\n"
           "  --wire-time              take as long as a 57600 baud 8N1 line, both ways\n"
           "  --baud N                 line speed for --device and --wire-time (default 57600)\n"
           "faults:\n"
           "  --silent                 never answer\n"
           "  --nak-write ADDR         answer the write block at ADDR (hex) with a NAK\n"
           "  --short-reply ADDR       answer the read block at ADDR with 40 bytes only\n"
           "  --wrong-address ADDR     answer the read block at ADDR with the next block\n"
           "  --wrong-address-times N  ... only the first N times it is asked for\n"
           "  --garbage-after N        answer N frames, then reply with random bytes\n"
           "  --silent-after N         answer N frames, then take frames without answering\n"
           "  --hang-up-after N        answer N frames, then drop the line and end\n"
           "  --slow MS                send every reply MS milliseconds late\n"
           "  --garbage-start N        where the random garbage bytes start (default 1)\n";
}

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Consumes the following word as this option's value by advancing i, so the loop's own ++i
        // then moves past it. At the last word it fails instead; a trailing "--trace" gives
        // "--trace needs a value".
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Takes the value and parses it in base, reporting the bad text. For example, "--slow abc"
        // gives "--slow: not a number: abc".
        const auto number = [&](long& out, int base) {
            std::string text;
            if (!value(text)) return false;
            if (!ParseNumber(text, out, base)) {
                error = name + ": not a number: " + text;
                return false;
            }
            return true;
        };
        // Parses hexadecimal and refuses anything above 0xFFFF. "--nak-write 1F00" stores 0x1F00,
        // while "10000" (65536) is refused. Assigning to the optional engages it only when the
        // option is given.
        const auto address = [&](std::optional<std::uint32_t>& out) {
            long parsed = 0;
            if (!number(parsed, 16)) return false;
            if (parsed > 0xFFFF) {
                error = name + ": address above FFFF";
                return false;
            }
            out = static_cast<std::uint32_t>(parsed);
            return true;
        };
        // Shared scratch value for the numeric options below; ok collects the helper's result.
        long parsed = 0;
        bool ok = true;
        if (name == "--device")
            ok = value(options.device);
        else if (name == "--link")
            ok = value(options.link);
        else if (name == "--model")
            ok = value(options.model);
        else if (name == "--memory")
            ok = value(options.memoryFile);
        else if (name == "--save-memory")
            ok = value(options.saveMemoryFile);
        else if (name == "--calibration")
            ok = value(options.calibrationFile);
        else if (name == "--save-calibration")
            ok = value(options.saveCalibrationFile);
        else if (name == "--trace")
            ok = value(options.traceFile);
        else if (name == "--wire-time")
            options.wireTime = true;
        else if (name == "--silent")
            options.silent = true;
        else if (name == "--nak-write")
            ok = address(options.codeplug.nakWriteAt);
        else if (name == "--short-reply")
            ok = address(options.codeplug.shortReplyAt);
        else if (name == "--wrong-address")
            ok = address(options.codeplug.wrongAddressAt);
        else if (name == "--wrong-address-times") {
            ok = number(parsed, 10);
            options.codeplug.wrongAddressTimes = static_cast<unsigned>(parsed);
        } else if (name == "--baud") {
            // "--baud 0" parses as a number but fails the > 0 test. The helper left error empty,
            // so the fallback below reports "--baud: bad value".
            ok = number(parsed, 10) && parsed > 0;
            options.baud = static_cast<int>(parsed);
        } else if (name == "--garbage-after") {
            ok = number(parsed, 10);
            // Assigning engages the optional, so "--garbage-after 0" (garbage from the first
            // frame) differs from leaving the option out.
            options.garbageAfter = parsed;
        } else if (name == "--silent-after") {
            ok = number(parsed, 10);
            options.silentAfter = parsed;
        } else if (name == "--hang-up-after") {
            ok = number(parsed, 10);
            options.hangUpAfter = parsed;
        } else if (name == "--slow") {
            ok = number(parsed, 10);
            options.slowMs = static_cast<int>(parsed);
        } else if (name == "--garbage-start") {
            ok = number(parsed, 10);
            options.garbageStart = static_cast<unsigned>(parsed);
        } else {
            // --help and --version never get here, because main handles them before parsing.
            error = "unknown option " + name;
            return false;
        }
        if (!ok) {
            // Only the baud range test fails without writing a message, so only that case gets
            // this generic one.
            if (error.empty()) error = name + ": bad value";
            return false;
        }
    }
    return true;
}

}  // namespace vorn::radiosim
