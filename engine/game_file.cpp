/*
 * Turns the text of a player's game file into a GameDefinition, or into a line number and a reason
 * for refusing it. readGameFile calls definitionOf, which cuts the text into sections, copies the
 * parent game's definition, overwrites what the file gives and has gameDefinitionProblem check the
 * merged result. Helpers at any depth give up by throwing a Refusal, which readGameFile catches.
 * Sections and entries are views into the caller's text and last only for the read; texts that go
 * into the definition are first copied into the pool behind keepText. The registry is consulted
 * for the parent, taken keys and names, and free room, but nothing is added to it here.
 */
#include "engine/game_file.h"

#include "engine/game_rules.h"
#include "engine/text_blanks.h"
#include "engine/unicode_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace vexley {

namespace {

// The longest texts a file may give: what the menu, the statistics page and
// the pay panels have room for, with the fitting they do.
constexpr std::size_t kMaxKeyLength = 32;
constexpr std::size_t kMaxNameLength = 40;
// Also decides whether Name can serve as the statistics button when the file gives no StatsButton.
constexpr std::size_t kMaxButtonLength = 24;
constexpr std::size_t kMaxLogoLineLength = 20;
constexpr std::size_t kMaxTableNameLength = 12;
constexpr std::size_t kMaxHelpLength = 600;
// The same value as kMaxCustomPay in custom_pays.h, but a separate constant: a change to one does
// not reach the other.
constexpr std::int32_t kMaxPay = 100000;

// The texts of every game read, kept for the whole run: a game's definition
// holds views of them. A set, so that a text read again is kept once.
std::string_view keepText(std::string_view text) {
    // Guards the pool, which all callers share; the lock is held until the view has been taken.
    static std::mutex mutex;
    // Nodes of a std::set do not move when others are added, and nothing is erased, so views
    // handed out earlier stay valid as the pool grows. std::less<> lets find take a string_view
    // without building a string.
    static std::set<std::string, std::less<>> pool;
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = pool.find(text);
    if (found == pool.end()) {
        found = pool.emplace(text).first;
    }
    return *found;
}

// Thrown inside the reader: the line and why the file is refused.
struct Refusal {
    // 0 when the reason concerns the file as a whole; GameFileRead::message then leaves out the
    // line.
    int line = 0;
    std::string reason;
};

// Being [[noreturn]], it lets callers go on as if the check had held, for instance by using a
// pointer right after refusing null.
[[noreturn]] void refuse(int line, std::string reason) {
    throw Refusal{line, std::move(reason)};
}

// Built by appending: GCC 12 warns falsely about "\"" + std::string at -O2.
std::string inQuotes(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

// `text` cut at every `separator`, each piece trimmed.
std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    // Empty pieces are kept: "a||b" gives three and an empty text gives one. Callers rely on this
    // to count fields and to tell them apart by position.
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        pieces.push_back(trimmedBlanks(text.substr(0, at)));
        if (at == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(at + 1);
    }
}

// One Key=Value line. Both views point into the file's text, and the value may be empty; whoever
// uses it decides whether that is allowed.
struct FileEntry {
    int line = 0;
    std::string_view key;
    std::string_view value;
};

struct FileSection {
    std::string_view name;
    int line = 0; // of its [header]; 0 when the file has none
    // In file order, which categoriesOf needs for its numbering and problemLine for finding a
    // category's line.
    std::vector<FileEntry> entries;

    // Compares keys exactly, upper and lower case included. The pointer is good as long as
    // `entries` is not added to.
    const FileEntry* find(std::string_view key) const {
        for (const FileEntry& entry : entries) {
            if (entry.key == key) {
                return &entry;
            }
        }
        return nullptr;
    }
};

// The order has to match kSectionNames, since a name's position there is used as the index into
// the sections.
enum SectionIndex { kGameSection, kCategoriesSection, kPaysSection, kSectionCount };
constexpr std::array<std::string_view, kSectionCount> kSectionNames{"Game", "Categories", "Pays"};
// The refusal for an unknown key in definitionOf lists these names in its own words, so a new key
// has to be added there as well.
constexpr std::array<std::string_view, 9> kGameKeys{
    "Parent", "Key", "Name", "StatsPage", "StatsButton", "LowestPair", "Wild", "Help", "Logo"};

// The file cut into its sections, with the syntax of every line checked.
std::array<FileSection, kSectionCount> sectionsOf(std::string_view text) {
    std::array<FileSection, kSectionCount> sections;
    for (int s = 0; s < kSectionCount; ++s) {
        sections[static_cast<std::size_t>(s)].name = kSectionNames[static_cast<std::size_t>(s)];
    }
    // Null until the first header, which is how an entry placed before any section is noticed.
    FileSection* current = nullptr;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its '\n': `end` is then npos, the line is the whole rest and the
        // text becomes empty, ending the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Has to come before the loop below, which steps by c.length without looking at c.valid.
        // Comment lines are checked too, since they are skipped only later.
        if (!isValidUtf8(line)) {
            refuse(number, "the line is not UTF-8 text");
        }
        for (std::size_t at = 0; at < line.size();) {
            const Utf8Char c = readUtf8Char(line.substr(at));
            if (c.code != '\t' && isControlOrFormat(c.code)) {
                refuse(number, "the line holds a control character");
            }
            at += c.length;
        }
        line = trimmedBlanks(line);
        // A comment takes a whole line; a ';' or '#' further along belongs to the value, as in a
        // logo's #RRGGBB.
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // A line holding only "[" is refused here too, so size() - 2 below cannot go under
            // zero.
            if (line.back() != ']') {
                refuse(number, "a section line is a name in brackets: [Game]");
            }
            const std::string_view name = trimmedBlanks(line.substr(1, line.size() - 2));
            const auto known = std::find(kSectionNames.begin(), kSectionNames.end(), name);
            if (known == kSectionNames.end()) {
                refuse(number, "unknown section [" + std::string(name) +
                                   "]: the sections are [Game], [Categories] and [Pays]");
            }
            current = &sections[static_cast<std::size_t>(known - kSectionNames.begin())];
            // Lines count from 1, so a nonzero number means this header was seen before.
            if (current->line != 0) {
                refuse(number, "[" + std::string(name) + "] is given twice (first on line " +
                                   std::to_string(current->line) + ")");
            }
            current->line = number;
            continue;
        }
        // Only the first '=' separates, so a value may contain more of them.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            refuse(number, "expected Key=Value, a [Section] or a ; comment");
        }
        const std::string_view key = trimmedBlanks(line.substr(0, equals));
        if (key.empty()) {
            refuse(number, "the line has no key before its =");
        }
        if (current == nullptr) {
            refuse(number, std::string(key) + "= comes before any section: the file starts with "
                                              "[Game]");
        }
        if (const FileEntry* earlier = current->find(key)) {
            refuse(number, std::string(key) + " is given twice in [" + std::string(current->name) +
                               "] (first on line " + std::to_string(earlier->line) + ")");
        }
        current->entries.push_back({number, key, trimmedBlanks(line.substr(equals + 1))});
    }
    return sections;
}

// A text the file gives for `what`: not empty, at most `longest` bytes.
std::string_view textOf(const FileEntry& entry, std::string_view text, std::string_view what,
                        std::size_t longest) {
    if (text.empty()) {
        refuse(entry.line, std::string(what) + " is empty");
    }
    if (text.size() > longest) {
        refuse(entry.line,
               std::string(what) + " is longer than " + std::to_string(longest) + " characters");
    }
    // The copy in the pool is returned, not `text`, because the definition outlives the file's
    // text.
    return keepText(text);
}

// A rank written as A, 2..9, T (or 10), J, Q, K; -1 for anything else.
int rankNamed(std::string_view text) {
    // A letter's position is its rank, Ace at 0 as in RankSet: '2' gives 1 and 'K' gives 12.
    static constexpr std::string_view kLetters = "A23456789TJQK";
    if (text == "10") {
        return rank::Ten;
    }
    // Also turns away an empty text before text[0] is read.
    if (text.size() != 1) {
        return -1;
    }
    const char upper =
        text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
    const std::size_t at = kLetters.find(upper);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A set of ranks: ranks and runs of ranks (Ace lowest) joined by '/':
// "A", "2-4", "5-K", "A/8".
RankSet rankSetOf(int line, std::string_view text, std::string_view what) {
    // Each item adds its bits, so overlapping runs merge: "2-4" sets bits 1 to 3, and "A/8" sets
    // bits 0 and 7. An empty text is one empty item and is refused, so the result has at least one
    // rank.
    RankSet set = 0;
    for (const std::string_view item : splitFields(text, '/')) {
        // Without a dash, substr takes the whole item and `high` repeats `low`. An open run such
        // as "5-" has an empty end, which rankNamed answers with -1.
        const std::size_t dash = item.find('-');
        const int low = rankNamed(trimmedBlanks(item.substr(0, dash)));
        const int high =
            dash == std::string_view::npos ? low : rankNamed(trimmedBlanks(item.substr(dash + 1)));
        if (low < 0 || high < 0) {
            refuse(line, std::string(what) + " " + inQuotes(text) +
                             ": ranks are A 2 3 4 5 6 7 8 9 T J Q K, runs like 5-K, joined by /");
        }
        if (low > high) {
            refuse(line, std::string(what) + " " + inQuotes(text) +
                             ": a run goes from low to high, Ace lowest (2-4, 5-K)");
        }
        set |= ranksFrom(low, high);
    }
    return set;
}

// The word a category line uses for a kind of hand.
struct KindName {
    std::string_view name;
    HandKind kind;
};
// NoWin is absent because a file cannot list it: categoriesOf takes category 0 from the parent.
// Names are matched exactly.
constexpr std::array<KindName, 12> kKinds{{
    {"HighPair", HandKind::HighPair},
    {"TwoPair", HandKind::TwoPair},
    {"ThreeOfAKind", HandKind::ThreeOfAKind},
    {"Straight", HandKind::Straight},
    {"Flush", HandKind::Flush},
    {"FullHouse", HandKind::FullHouse},
    {"Four", HandKind::FourOfAKind},
    {"StraightFlush", HandKind::StraightFlush},
    {"FiveOfAKind", HandKind::FiveOfAKind},
    {"WildRoyal", HandKind::WildRoyal},
    {"FourDeuces", HandKind::FourDeuces},
    {"RoyalFlush", HandKind::RoyalFlush},
}};

std::string kindList() {
    std::string list;
    for (const KindName& kind : kKinds) {
        // A blank goes before each name but the first.
        list += list.empty() ? "" : " ";
        list += kind.name;
    }
    return list;
}

// One category line: Kind|Catalogue name[|ranks[|kickers]]. A category the
// parent has by the same kind and name keeps the parent's short name,
// caption and announcement; any other shows its own name everywhere.
CategoryDef categoryLine(const FileEntry& entry, const GameDefinition& parent) {
    const std::vector<std::string_view> fields = splitFields(entry.value, '|');
    // Only the outer limits are checked here; whether fields three and four are allowed depends on
    // the kind, which is not known yet.
    if (fields.size() < 2 || fields.size() > 4) {
        refuse(entry.line, "a category is Kind|Name, and for a Four |ranks and maybe |kickers");
    }
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(),
                                   [&](const KindName& k) { return k.name == fields[0]; });
    if (kind == kKinds.end()) {
        refuse(entry.line,
               "unknown kind of hand " + inQuotes(fields[0]) + "; the kinds are " + kindList());
    }
    CategoryDef def{
        kind->kind, textOf(entry, fields[1], "the category's name", kMaxNameLength), {}, {}, {}, 0,
        0};
    if (def.kind == HandKind::FourOfAKind) {
        if (fields.size() < 3 || fields[2].empty()) {
            refuse(entry.line, "a Four names the ranks of its fours: Four|4 Jacks|J");
        }
        def.fourRanks = rankSetOf(entry.line, fields[2], "ranks");
        // A fourth field that is present but empty is refused by rankSetOf. Leaving the field out
        // keeps kickers at 0, which means any fifth card.
        if (fields.size() == 4) {
            def.kickers = rankSetOf(entry.line, fields[3], "kickers");
        }
    } else if (fields.size() > 2) {
        refuse(entry.line, "only a Four takes ranks and kickers");
    }
    // Ranks and kickers are not compared, so a Four that keeps its name but takes other ranks
    // still gets the parent's wording.
    const auto same = std::find_if(
        parent.categories.begin(), parent.categories.end(),
        [&def](const CategoryDef& c) { return c.kind == def.kind && c.name == def.name; });
    if (same != parent.categories.end()) {
        def.shortName = same->shortName;
        def.caption = same->caption;
        def.possibleWin = same->possibleWin;
    } else {
        // possibleWin stays empty, which stands for the caption on one line.
        def.shortName = def.name;
        def.caption = WinCaption{1, {def.name, {}}};
    }
    return def;
}

std::vector<CategoryDef> categoriesOf(const FileSection& section, const GameDefinition& parent) {
    // Starting with the parent's no-win category makes size() the number the next line must carry:
    // after two lines the vector holds three categories and the key has to be 3.
    std::vector<CategoryDef> categories{parent.categories.front()};
    for (const FileEntry& entry : section.entries) {
        const int expected = static_cast<int>(categories.size());
        int number = 0;
        const auto [end, error] =
            std::from_chars(entry.key.data(), entry.key.data() + entry.key.size(), number);
        // Comparing `end` with the key's end refuses "1a", which from_chars would otherwise read
        // as 1.
        if (error != std::errc{} || end != entry.key.data() + entry.key.size() ||
            number != expected) {
            refuse(entry.line, "expected category " + std::to_string(expected) + " here, not " +
                                   inQuotes(entry.key) +
                                   ": categories are numbered 1, 2, 3 ... lowest first");
        }
        // Checked before the category is added, so every index fits a PayTable: with kPayTableSize
        // 14 the highest category is 13.
        if (expected >= kPayTableSize) {
            refuse(entry.line,
                   "a game has at most " + std::to_string(kPayTableSize - 1) + " categories");
        }
        categories.push_back(categoryLine(entry, parent));
    }
    // Only the no-win category is there, so the section had a header and no entries.
    if (categories.size() < 2) {
        refuse(section.line, "[Categories] lists no category");
    }
    return categories;
}

// Table1= or Table2=: Name|pays per coin from category 1 up.
NamedPayTable payTableLine(const FileEntry& entry, std::size_t categoryCount) {
    // The first bar ends the name; everything after it is read as pays.
    const std::size_t bar = entry.value.find('|');
    if (bar == std::string_view::npos) {
        refuse(entry.line, "a table is Name|pays, from the lowest category up: 9/6|1,2,3,...");
    }
    NamedPayTable table{textOf(entry, trimmedBlanks(entry.value.substr(0, bar)), "the table's name",
                               kMaxTableNameLength),
                        {}};
    const std::vector<std::string_view> pays = splitFields(entry.value.substr(bar + 1), ',');
    // One less than the categories, because the no-win category has no figure in the file.
    if (pays.size() != categoryCount - 1) {
        refuse(entry.line, std::string(entry.key) + " has " + std::to_string(pays.size()) +
                               " pays for " + std::to_string(categoryCount - 1) + " categories");
    }
    for (std::size_t c = 0; c < pays.size(); ++c) {
        std::int32_t pay = -1;
        const std::string_view text = pays[c];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pay);
        // from_chars reads "-1" without an error, hence the test for negative pays; the test of
        // `end` catches trailing text such as "5x". A leading '+' is refused as well.
        if (text.empty() || error != std::errc{} || end != text.data() + text.size() || pay < 0 ||
            pay > kMaxPay) {
            refuse(entry.line, inQuotes(text) + " is no pay: pays are whole numbers from 0 to " +
                                   std::to_string(kMaxPay));
        }
        // Shifted by one past no win: for "9/6|1,2,3" row[1] is 1 and row[3] is 3. Entry 0 and the
        // entries beyond the categories keep their 0.
        table.row[c + 1] = pay;
    }
    return table;
}

GameLogo logoOf(const FileEntry& entry) {
    const std::vector<std::string_view> fields = splitFields(entry.value, '|');
    if (fields.size() != 3) {
        refuse(entry.line, "a logo is Line1|Line2|#RRGGBB (Line2 may be empty)");
    }
    const std::string_view colour = fields[2];
    std::uint32_t rgb = 0;
    // The length is tested first, so colour[0] and the six digits exist when they are read.
    const bool hex =
        colour.size() == 7 && colour[0] == '#' &&
        std::all_of(colour.begin() + 1, colour.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    if (!hex) {
        refuse(entry.line, "the logo's colour " + inQuotes(colour) + " is not #RRGGBB");
    }
    // The result needs no check: six hex digits have just been confirmed, and they fit in 24 bits.
    std::from_chars(colour.data() + 1, colour.data() + colour.size(), rgb, 16);
    GameLogo logo{textOf(entry, fields[0], "the logo's first line", kMaxLogoLineLength), {}, rgb};
    // textOf refuses an empty text, so an empty second line has to bypass it and leaves line2 as
    // it is.
    if (!fields[1].empty()) {
        logo.line2 = textOf(entry, fields[1], "the logo's second line", kMaxLogoLineLength);
    }
    return logo;
}

// Checks length and characters only; whether another game has the key is asked separately in
// definitionOf.
bool validFileKey(std::string_view key) {
    return !key.empty() && key.size() <= kMaxKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

// The line a problem gameDefinitionProblem found is about: the category's
// or the table's line where the file gave it, else the header of the
// section that changed what the parent had.
int problemLine(const std::string& problem,
                const std::array<FileSection, kSectionCount>& sections) {
    // The problem is recognised by its opening words or a phrase in it, so rewording a message of
    // gameDefinitionProblem can change which line is reported.
    const FileSection& categories = sections[kCategoriesSection];
    const FileSection& pays = sections[kPaysSection];
    int category = 0;
    // 9 is the length of "category ", where the number begins. categoriesOf has made sure that
    // entries run 1, 2, 3 in file order, so "category 3" is entries[2]. The range test keeps other
    // numbers from indexing the vector.
    if (problem.starts_with("category ") && categories.line != 0 &&
        std::from_chars(problem.data() + 9, problem.data() + problem.size(), category).ec ==
            std::errc{} &&
        category >= 1 && category <= static_cast<int>(categories.entries.size())) {
        return categories.entries[static_cast<std::size_t>(category - 1)].line;
    }
    if (problem.starts_with("pay table") || problem.starts_with("the two pay tables")) {
        for (const std::string_view key : {"Table2", "Table1"}) {
            if (const FileEntry* entry = pays.find(key)) {
                return entry->line;
            }
        }
    }
    // With the parent's categories kept, a category that lacks its wild cards points to the Wild
    // line, if the file has one.
    if (problem.find("needs wild cards") != std::string::npos && categories.line == 0) {
        if (const FileEntry* entry = sections[kGameSection].find("Wild")) {
            return entry->line;
        }
    }
    if (problem.starts_with("the lowest paying pair")) {
        if (const FileEntry* entry = sections[kGameSection].find("LowestPair")) {
            return entry->line;
        }
    }
    // The [Game] header is a usable last resort, since definitionOf has already refused a file
    // without one.
    return categories.line != 0 ? categories.line : sections[kGameSection].line;
}

GameDefinition definitionOf(std::string_view text) {
    // Comes first, so that an oversized text is not scanned at all.
    if (text.size() > kMaxGameFileBytes) {
        refuse(0, "the file is larger than " + std::to_string(kMaxGameFileBytes / 1024) + " KiB");
    }
    // Left in place, the mark would stand before the bracket of a header on the first line.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3); // the byte order mark some editors write
    }
    const std::array<FileSection, kSectionCount> sections = sectionsOf(text);
    const FileSection& game = sections[kGameSection];
    if (game.line == 0) {
        refuse(0, "the file has no [Game] section");
    }
    // Unknown keys are refused, not skipped, so a misspelt optional key does not quietly leave the
    // parent's value in force.
    for (const FileEntry& entry : game.entries) {
        if (std::find(kGameKeys.begin(), kGameKeys.end(), entry.key) == kGameKeys.end()) {
            refuse(entry.line, "unknown key " + std::string(entry.key) +
                                   " in [Game]: the keys are Parent, Key, Name, StatsPage, "
                                   "StatsButton, LowestPair, Wild, Help and Logo");
        }
    }
    for (const FileEntry& entry : sections[kPaysSection].entries) {
        if (entry.key != "Table1" && entry.key != "Table2") {
            refuse(entry.line, "unknown key " + std::string(entry.key) +
                                   " in [Pays]: the keys are Table1 and Table2");
        }
    }
    if (gameCount() >= kMaxGames) {
        refuse(0, "there is no room for another game (" + std::to_string(kMaxGames) +
                      " games at most)");
    }
    // Returns a reference to the entry inside `sections`, or does not return at all, so callers
    // need no null check.
    const auto required = [&game](std::string_view key) -> const FileEntry& {
        const FileEntry* entry = game.find(key);
        if (entry == nullptr) {
            refuse(game.line, "[Game] has no " + std::string(key) + "=");
        }
        return *entry;
    };

    const FileEntry& parentEntry = required("Parent");
    const GameRules* parent = gameRulesByKey(parentEntry.value);
    if (parent == nullptr) {
        refuse(parentEntry.line, "there is no game " + inQuotes(parentEntry.value) +
                                     " to start from: Parent is a game's key, such as jacks");
    }
    // A copy, so the parent stays as it is. Whatever the file does not mention below is inherited
    // from it, such as the wild cards or the help text.
    GameDefinition def = parent->definition();

    const FileEntry& keyEntry = required("Key");
    if (!validFileKey(keyEntry.value)) {
        refuse(keyEntry.line, "the key " + inQuotes(keyEntry.value) +
                                  " is not lower-case letters, digits and '-' (at most " +
                                  std::to_string(kMaxKeyLength) + ")");
    }
    if (const GameRules* taken = gameRulesByKey(keyEntry.value)) {
        refuse(keyEntry.line, "the key " + inQuotes(keyEntry.value) + " is taken by " +
                                  std::string(taken->name()));
    }
    def.key = keepText(keyEntry.value);
    // The joined string is a temporary, so the view must come from the pool. A key of "my-game"
    // gives "Game-my-game".
    def.keyWord = keepText("Game-" + std::string(keyEntry.value));

    const FileEntry& nameEntry = required("Name");
    def.catalogueName = textOf(nameEntry, nameEntry.value, "Name", kMaxNameLength);
    for (const GameRules& other : allGameRules()) {
        if (other.name() == def.catalogueName) {
            refuse(nameEntry.line, "the name " + inQuotes(def.catalogueName) +
                                       " is taken by the game " + std::string(other.key));
        }
    }
    // Both statistics texts start from the new name, so the parent's do not carry over. An empty
    // button marks a name over kMaxButtonLength bytes, which is refused below unless the file
    // gives a StatsButton.
    def.statsPageName = def.catalogueName;
    def.statsButton =
        def.catalogueName.size() <= kMaxButtonLength ? def.catalogueName : std::string_view{};
    if (const FileEntry* entry = game.find("StatsPage")) {
        def.statsPageName = textOf(*entry, entry->value, "StatsPage", kMaxNameLength);
    }
    if (const FileEntry* entry = game.find("StatsButton")) {
        def.statsButton = textOf(*entry, entry->value, "StatsButton", kMaxButtonLength);
    } else if (def.statsButton.empty()) {
        refuse(nameEntry.line, "the name is too long for a statistics button: give a "
                               "StatsButton of at most " +
                                   std::to_string(kMaxButtonLength) + " characters");
    }
    if (const FileEntry* entry = game.find("LowestPair")) {
        const int lowest = rankNamed(entry->value);
        // Ace is the lowest rank, so this one test turns away both an Ace and the -1 for text that
        // is no rank.
        if (lowest < rank::Two) {
            refuse(entry->line, "LowestPair is a rank from 2 to K (an Ace pair pays whenever a "
                                "pair does), not " +
                                    inQuotes(entry->value));
        }
        def.lowestPayingPair = lowest;
    }
    if (const FileEntry* entry = game.find("Wild")) {
        // "none" is a choice of its own: it clears wild deuces taken from the parent, whereas
        // leaving Wild out keeps them.
        if (entry->value == "none") {
            def.wild = WildCards{false, false};
        } else if (entry->value == "deuces") {
            def.wild = WildCards{true, false};
        } else if (entry->value == "joker") {
            refuse(entry->line, "a wild joker cannot be played yet: Wild is none or deuces");
        } else {
            refuse(entry->line, "Wild is none or deuces, not " + inQuotes(entry->value));
        }
    }
    if (const FileEntry* entry = game.find("Help")) {
        def.helpBlurb = textOf(*entry, entry->value, "Help", kMaxHelpLength);
    }
    // The default picture shows the new name on the parent's plate colour, which is read from the
    // old logo before the assignment replaces it.
    def.logo = GameLogo{def.catalogueName, {}, def.logo.plateRgb};
    if (const FileEntry* entry = game.find("Logo")) {
        def.logo = logoOf(*entry);
    }

    const FileSection& categories = sections[kCategoriesSection];
    const FileSection& pays = sections[kPaysSection];
    if (categories.line != 0) {
        def.categories = categoriesOf(categories, parent->definition());
        // The parent's tables are laid out for the parent's categories, so neither can stand in
        // once the file lists its own.
        if (pays.find("Table1") == nullptr || pays.find("Table2") == nullptr) {
            refuse(pays.line != 0 ? pays.line : categories.line,
                   "the game has categories of its own: [Pays] gives both Table1 and Table2");
        }
    }
    // Runs after the categories are settled, because the number of pays expected comes from them.
    // With inherited categories the file may replace just one table and keep the other.
    for (std::size_t t = 0; t < 2; ++t) {
        if (const FileEntry* entry = pays.find(t == 0 ? "Table1" : "Table2")) {
            def.payTables[t] = payTableLine(*entry, def.categories.size());
        }
    }
    def.playable = true;

    // Checked last because the rules concern the merged game: a value from the file can clash with
    // one inherited from the parent.
    if (const std::optional<std::string> problem = gameDefinitionProblem(def)) {
        refuse(problemLine(*problem, sections), *problem);
    }
    return def;
}

} // namespace

std::string GameFileRead::message() const {
    if (ok()) {
        return {};
    }
    return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
}

// Only a Refusal becomes a result; other exceptions, such as a failed allocation, pass through to
// the caller.
GameFileRead readGameFile(std::string_view text) {
    try {
        return GameFileRead{definitionOf(text), 0, {}};
    } catch (const Refusal& refusal) {
        return GameFileRead{std::nullopt, refusal.line, refusal.reason};
    }
}

} // namespace vexley
