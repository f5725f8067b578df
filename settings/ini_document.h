#pragma once

// The text of a profile file, edited line by line. A write changes exactly
// one line (or adds one, or a section header and one line) and leaves every
// other byte of the file as it was: comments, blank lines, foreign sections,
// lines the game does not understand and the file's line endings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexley {

class IniDocument {
  public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // The value of the first matching key in the first matching section
    // (names compared without regard to ASCII case), with surrounding blanks
    // removed and one pair of enclosing quotes stripped; nullopt when absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the value of the key in place, or adds "key=value" after the
    // section's last key, or adds the section at the end of the file.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

  private:
    struct Line {
        std::string content; // without the line ending
        std::string ending;  // "\n", "\r\n"; "" or "\r" on an unterminated last line
    };
    struct SectionSpan {
        std::size_t header;  // index of the "[name]" line
        std::size_t end;     // one past the section's last line
        std::size_t lastKey; // the last key line, or the header when none
    };

    std::optional<SectionSpan> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const SectionSpan& span, std::string_view key) const;
    std::string newLineEnding() const;
    static void completeEnding(Line& line, const std::string& ending);

    std::string bom_;
    std::vector<Line> lines_;
};

} // namespace vexley
