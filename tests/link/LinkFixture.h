#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"
#include "link/MSComm.h"
#include "link/TransferSession.h"
#include "tests/core/TestDocument.h"
#include "tests/link/RadioSimProcess.h"

namespace vorn::test {

// Settings of the test's own in which every port number from 1 to 16 leads to a device that does
// not exist, so nothing on the machine answers unless a test maps a port to a simulated radio.
class LinkFixture : public ::testing::Test {
protected:
    LinkFixture() {
        std::string ports = "[ports]\n";
        for (int port = 1; port <= 16; ++port) {
            ports += "com" + std::to_string(port) + "=" +
                     (dir_.Path() / ("no-port-" + std::to_string(port))).string() + "\n";
        }
        app_.Start(dir_.WriteSettings("model=RM310\nlanguage=english\nbasic=1\ncom=1",
                                      std::string(kTestBandTable) + ports),
                   "C");
        document_ = std::make_unique<CPcSoftwareDoc>(app_, messages_);
        document_->OnNewDocument();
    }

    const Settings& Config() const { return app_.Config(); }
    void SetSetup(const char* key, int value) {
        Config().File().WriteText("setup", key, std::to_string(value));
    }
    void MapPort(int port, const std::string& device) {
        Config().File().WriteText("ports", "com" + std::to_string(port), device);
    }
    std::string PathOf(const std::string& name) const { return (dir_.Path() / name).string(); }

    SerialPortFactory Ports() const {
        const Settings settings = Config();
        return [settings] { return std::make_unique<CMSComm>(settings); };
    }

    // The radio's usual pace with the pauses between ports cut short.
    static LinkTiming Quick() { return {500, 5, 3}; }
    // For radios that never answer: a short wait for each reply.
    static LinkTiming Impatient() { return {100, 5, 3}; }

    struct Outcome {
        int status = 0;
        int highestProgress = -1;
        bool progressNeverFell = true;
        std::vector<int> searchedPorts;  // status 8 as seen, in order, each port once
        bool timedOut = false;
    };

    // Polls like the transfer dialog (more often, to see short states) until a final status.
    static Outcome RunToEnd(TransferSession& session,
                            std::chrono::seconds limit = std::chrono::seconds(60)) {
        Outcome outcome;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int lastPercent = -1;
        for (;;) {
            session.Poll();
            const int status = session.Status();
            const int progress = session.Progress();
            if (status == transfer_status::kSearching &&
                (outcome.searchedPorts.empty() || outcome.searchedPorts.back() != progress)) {
                outcome.searchedPorts.push_back(progress);
            }
            if (status == transfer_status::kInProgress) {
                if (progress < lastPercent) outcome.progressNeverFell = false;
                lastPercent = progress;
                outcome.highestProgress = std::max(outcome.highestProgress, progress);
            }
            if (transfer_status::IsFinal(status)) {
                outcome.status = status;
                if (status != transfer_status::kLinkFailure) {
                    outcome.highestProgress = std::max(outcome.highestProgress, progress);
                }
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                outcome.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        session.Finish();
        return outcome;
    }

    // A 64 KiB memory whose every block differs from its neighbours, with a model name in front.
    static std::vector<std::uint8_t> PatternMemory(unsigned variant, const std::string& model) {
        std::vector<std::uint8_t> memory(0x10000);
        for (std::size_t i = 0; i < memory.size(); ++i) {
            memory[i] = static_cast<std::uint8_t>((i * 31 + (i >> 6) * 7 + variant * 101) & 0xFF);
        }
        std::fill_n(memory.begin(), 8, 0xFF);
        std::copy(model.begin(), model.end(), memory.begin());
        return memory;
    }

    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::vector<std::uint8_t> ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The simulator's trace: one frame a line, "KIND [ARGUMENT] HEX".
    static std::vector<std::string> TraceLines(const std::string& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    static std::vector<std::string> Kinds(const std::vector<std::string>& lines) {
        std::vector<std::string> kinds;
        for (const auto& line : lines) kinds.push_back(line.substr(0, line.find(' ')));
        return kinds;
    }

    // The block addresses of the trace's frames of one kind ("READ" or "WRITE"), in order.
    static std::vector<std::uint32_t> Addresses(const std::vector<std::string>& lines,
                                                const std::string& kind) {
        std::vector<std::uint32_t> addresses;
        for (const auto& line : lines) {
            if (line.rfind(kind + " ", 0) != 0) continue;
            addresses.push_back(static_cast<std::uint32_t>(
                std::stoul(line.substr(kind.size() + 1, 4), nullptr, 16)));
        }
        return addresses;
    }

    static long Count(const std::vector<std::string>& lines, const std::string& kind) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(kind + " ", 0) == 0;
        });
    }

    SettingsFolder dir_;
    AppState app_;
    ScriptedMessages messages_;
    std::unique_ptr<CPcSoftwareDoc> document_;
};

}  // namespace vorn::test
