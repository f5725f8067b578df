#pragma once

// A settings file held in memory for the harnesses: the same line editor the
// file on disk goes through, without the disk.

#include "engine/profile.h"
#include "settings/ini_document.h"

#include <string>
#include <string_view>

namespace vexley::fuzz {

class IniProfile final : public Profile {
  public:
    explicit IniProfile(std::string_view text = {}) : document_(text) {}

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const override {
        return document_.value(section, key).value_or(std::string(defaultValue));
    }
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override {
        document_.setValue(section, key, value);
    }

    std::string text() const { return document_.text(); }

  private:
    IniDocument document_;
};

// A fuzzer's verdict on a broken promise: libFuzzer records the input that
// made it.
[[noreturn]] void fail(const char* what);

inline void check(bool holds, const char* what) {
    if (!holds) {
        fail(what);
    }
}

} // namespace vexley::fuzz
