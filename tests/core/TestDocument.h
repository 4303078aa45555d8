#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"
#include "tests/support/SettingsFolder.h"

namespace vorn::test {

// An application state started on a settings file of the test's own, with the shipped language
// files beside it, and a document on it.
class DocumentFixture : public ::testing::Test {
protected:
    explicit DocumentFixture(const std::string& model = "RM310",
                             const std::string& bands = kTestBandTable) {
        app_.Start(dir_.WriteSettings("model=" + model + "\nlanguage=english", bands), "C");
        document_ = std::make_unique<CPcSoftwareDoc>(app_, messages_);
        document_->OnNewDocument();
    }

    CPcSoftwareDoc& Document() { return *document_; }
    CodeplugImage& Image() { return document_->Image(); }

    SettingsFolder dir_;
    AppState app_;
    ScriptedMessages messages_;
    std::unique_ptr<CPcSoftwareDoc> document_;
};

}  // namespace vorn::test
