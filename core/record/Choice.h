#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vorn {

// One choice list of the editors: which value each list position stores, which position a
// stored value shows, where the list's texts come from and what a new record stores.
//
// A choice is declared once, next to the layout of the field it edits, and read by the record
// code, the forms and the dump:
//
//   inline constexpr std::uint8_t kPowerHigh = 3;
//   inline constexpr Choice kPower =
//       Choice("Power").Run(1, 3).Alias(0, kPowerHigh).Default(kPowerHigh);
//
// The texts are the keys "0", "1", ... of the language list section Section(), one per position,
// unless Key() or KeysFromStored() says otherwise. A list whose texts are made up in code (hang
// times, dwell times) has an empty section.
//
// A stored value that is neither listed nor an alias shows OthersShow()'s position, by default
// kNoPosition (the list shows no selection). A position outside the list stores
// OutsideStores()'s value, by default the default value, or with ClampPositions() the value of
// the nearest position.
class Choice {
public:
    static constexpr int kNoPosition = -1;
    static constexpr int kMaxPositions = 256;

    explicit constexpr Choice(std::string_view section) : section_(section) {
        for (auto& position : positionOf_) position = kNoPosition;
        for (auto& listed : listed_) listed = false;
    }

    // Appends the positions that store first, first + 1, ..., last.
    constexpr Choice Run(std::uint8_t first, std::uint8_t last) const {
        Choice choice = *this;
        for (int stored = first; stored <= last; ++stored) {
            choice.Append(static_cast<std::uint8_t>(stored));
        }
        return choice;
    }

    // Appends one position per value, in the order given.
    constexpr Choice Values(std::initializer_list<std::uint8_t> stored) const {
        Choice choice = *this;
        for (auto value : stored) choice.Append(value);
        return choice;
    }

    // A stored value that is not in the list shows the position of the listed value `shown`.
    constexpr Choice Alias(std::uint8_t stored, std::uint8_t shown) const {
        Choice choice = *this;
        if (!choice.listed_[stored]) choice.positionOf_[stored] = positionOf_[shown];
        return choice;
    }

    // Every stored value that is neither listed nor an alias shows this position.
    constexpr Choice OthersShow(int position) const {
        Choice choice = *this;
        choice.others_ = position;
        return choice;
    }

    // Every stored value that is neither listed nor an alias shows the position of its own number,
    // which for a value past the end of the list is no entry (lists that store their position).
    constexpr Choice OthersShowStored() const {
        Choice choice = *this;
        choice.othersShowStored_ = true;
        return choice;
    }

    // A position outside the list stores the value of the nearest position in it.
    constexpr Choice ClampPositions() const {
        Choice choice = *this;
        choice.clamp_ = true;
        return choice;
    }

    // The value a new record stores; it must be in the list.
    constexpr Choice Default(std::uint8_t stored) const {
        Choice choice = *this;
        choice.default_ = stored;
        choice.outside_ = outsideSet_ ? outside_ : stored;
        return choice;
    }

    // The value a position outside the list stores (by default the default value).
    constexpr Choice OutsideStores(std::uint8_t stored) const {
        Choice choice = *this;
        choice.outside_ = stored;
        choice.outsideSet_ = true;
        return choice;
    }

    // The language key of each position is its stored value (lists that skip keys).
    constexpr Choice KeysFromStored() const {
        Choice choice = *this;
        for (int position = 0; position < count_; ++position)
            choice.keys_[position] = stored_[position];
        return choice;
    }

    // The language key of one position.
    constexpr Choice Key(int position, int key) const {
        Choice choice = *this;
        if (position >= 0 && position < count_) choice.keys_[position] = key;
        return choice;
    }

    constexpr std::string_view Section() const { return section_; }
    constexpr int Count() const { return count_; }
    constexpr bool Has(int position) const { return position >= 0 && position < count_; }

    // The position stored shows, or kNoPosition.
    constexpr int PositionOf(std::uint8_t stored) const {
        const int position = positionOf_[stored];
        if (position != kNoPosition) return position;
        return othersShowStored_ ? static_cast<int>(stored) : others_;
    }

    constexpr std::uint8_t StoredAt(int position) const {
        if (clamp_ && count_ > 0)
            position = position < 0 ? 0 : (position >= count_ ? count_ - 1 : position);
        return Has(position) ? stored_[position] : outside_;
    }

    constexpr std::uint8_t DefaultStored() const { return default_; }
    constexpr int DefaultPosition() const { return PositionOf(default_); }

    // The language key whose text position shows.
    constexpr int KeyAt(int position) const { return Has(position) ? keys_[position] : position; }

    // Whether a stored value is one of the list's own values (not an alias, not another value).
    constexpr bool Lists(std::uint8_t stored) const { return listed_[stored]; }

    // A declaration is sound when it has positions and its default is one of them.
    constexpr bool Valid() const { return count_ > 0 && listed_[default_]; }

private:
    constexpr void Append(std::uint8_t stored) {
        if (count_ >= kMaxPositions) return;
        stored_[count_] = stored;
        keys_[count_] = count_;
        if (!listed_[stored]) {
            listed_[stored] = true;
            positionOf_[stored] = count_;
        }
        ++count_;
    }

    std::string_view section_;
    std::array<std::uint8_t, kMaxPositions> stored_{};
    std::array<int, kMaxPositions> keys_{};
    std::array<int, 256> positionOf_{};
    std::array<bool, 256> listed_{};
    int count_ = 0;
    int others_ = kNoPosition;
    std::uint8_t default_ = 0;
    std::uint8_t outside_ = 0;
    bool outsideSet_ = false;
    bool othersShowStored_ = false;
    bool clamp_ = false;
};

// Declares a choice and checks it where it is declared.
#define VORN_CHECK_CHOICE(choice) \
    static_assert((choice).Valid(), #choice ": a choice needs positions and a listed default")

}  // namespace vorn
