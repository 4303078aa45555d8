#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/contact/ContactLayout.h"

namespace vorn {

// Contact n (1..200) in the working image.
class ContactRecord {
public:
    ContactRecord(CodeplugImage& image, int contact)
        : view_(image, ContactLayout::Address(contact)), contact_(contact) {}

    int Contact() const { return contact_; }
    const RecordView<ContactLayout>& View() const { return view_; }

    // A slot is in use while its ContactIndex is a contact number 1..200.
    bool InUse() const {
        const auto index = view_.Get<ContactLayout::ContactIndex>();
        return index >= 1 && index <= ContactLayout::kContacts;
    }
    void SetIndex(int index) const {
        view_.Set<ContactLayout::ContactIndex>(static_cast<std::uint32_t>(index));
    }

    std::string Name() const { return view_.Get<ContactLayout::ContactName>(); }
    void SetName(std::string_view name) const { view_.Set<ContactLayout::ContactName>(name); }
    // Seven characters, "*" for a wildcard digit.
    std::string CallId() const { return view_.Get<ContactLayout::CallId>(); }
    void SetCallId(std::string_view id) const { view_.Set<ContactLayout::CallId>(id); }

    // A free slot: index 0, empty name, ID of seven zero digits. The radio's bytes after the name
    // keep their values.
    void Free() const {
        SetIndex(0);
        SetName("");
        SetCallId("");
    }

private:
    RecordView<ContactLayout> view_;
    int contact_;
};

}  // namespace vorn
