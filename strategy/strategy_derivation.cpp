#include "strategy/strategy_derivation.h"

#include "strategy/analyzer_tables.h"
#include "strategy/class_families.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hold_class_index.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace vexley {
namespace {

__extension__ using WideInt = __int128;

// The deals a list is worked out over: for each deal, the classes present
// and what each wins there at its best hold (weighed by the deal's class
// size, on the common scale of the analyzer), and what the best hold wins.
struct DealTable {
    std::vector<std::uint32_t> start; // entries of deal d: start[d] .. start[d + 1]
    std::vector<std::uint8_t> classes;
    std::vector<std::int64_t> values;
    std::vector<std::int64_t> perfect;
    std::vector<std::int64_t> weights;
    std::int64_t totalWeight = 0;

    std::size_t dealCount() const { return perfect.size(); }
};

// `progressShare`: the part of the whole work the valuing is, for the
// progress reported.
DealTable buildDealTable(const GameRules& rules, const PayTable& pays, const HoldClassIndex& index,
                         const DerivationOptions& options, double progressShare) {
    std::vector<analyzer::DealClass> deals;
    std::vector<std::size_t> indexOf;
    for (std::size_t i = 0; i < index.deals().size();
         i += std::max<std::size_t>(1, options.dealStep)) {
        deals.push_back(index.deals()[i]);
        indexOf.push_back(i);
    }
    DealTable table;
    table.start.reserve(deals.size() + 1);
    table.start.push_back(0);
    for (std::size_t d = 0; d < deals.size(); ++d) {
        const auto& holds = index.holdsOf(indexOf[d]);
        const std::size_t first = table.classes.size();
        for (const std::uint8_t number : holds) {
            if (number != HoldClassIndex::kNoClass &&
                std::find(table.classes.begin() + static_cast<std::ptrdiff_t>(first),
                          table.classes.end(), number) == table.classes.end()) {
                table.classes.push_back(number);
            }
        }
        table.start.push_back(static_cast<std::uint32_t>(table.classes.size()));
        table.weights.push_back(deals[d].weight);
        table.totalWeight += deals[d].weight;
    }
    table.values.assign(table.classes.size(), std::numeric_limits<std::int64_t>::min());
    table.perfect.assign(deals.size(), 0);

    const ExactAnalyzer analyzer(rules, options.threads > 0 ? options.threads
                                                            : ExactAnalyzer::defaultThreads());
    const RoundPays roundPays = handPays(rules, pays, kDerivationCoins);
    const auto progress = [&options, progressShare](double share) {
        if (options.progress) {
            options.progress(share * progressShare);
        }
    };
    // Each deal writes only its own entries, so the workers need no lock.
    analyzer.visitHoldWins(
        deals, roundPays,
        [&](std::size_t d, const ExactAnalyzer::HoldWins& wins) {
            const auto& holds = index.holdsOf(indexOf[d]);
            const std::int64_t weight = table.weights[d];
            std::int64_t best = wins[0];
            for (unsigned mask = 0; mask < 32; ++mask) {
                best = std::max(best, wins[mask]);
                if (holds[mask] == HoldClassIndex::kNoClass) {
                    continue;
                }
                for (std::uint32_t e = table.start[d]; e < table.start[d + 1]; ++e) {
                    if (table.classes[e] == holds[mask]) {
                        table.values[e] = std::max(table.values[e], weight * wins[mask]);
                        break;
                    }
                }
            }
            table.perfect[d] = weight * best;
        },
        progress, options.stop);
    return table;
}

// The search for the order of the classes. The order holds every class;
// those after "Redraw", present in every deal, are out of the list.
class ListSearch {
  public:
    ListSearch(const DealTable& table, const std::vector<int>& families, int redraw)
        : table_(table), classCount_(static_cast<int>(families.size())), redraw_(redraw),
          families_(families), dealsOf_(static_cast<std::size_t>(classCount_)),
          first_(table.dealCount()), second_(table.dealCount()) {
        for (std::size_t d = 0; d < table.dealCount(); ++d) {
            for (std::uint32_t e = table.start[d]; e < table.start[d + 1]; ++e) {
                dealsOf_[table.classes[e]].push_back({static_cast<std::uint32_t>(d), e});
            }
        }
        order_ = pairwiseOrder();
        placeAll();
    }

    // Moves classes to better places until no move gains, the list never
    // longer than maxRows rows (once it is that short). `goOn` is asked
    // after each sweep over the classes; false ends the search there.
    void improve(int maxRows, const std::function<bool()>& goOn) {
        for (int sweep = 0; sweep < 200; ++sweep) {
            bool moved = false;
            for (int c = 0; c < classCount_; ++c) {
                moved = moveToBestPlace(c, std::max(maxRows, rowCount())) || moved;
            }
            if (!goOn() || !moved) {
                break;
            }
        }
    }

    // Drops a class that decides no deal better than the classes after it,
    // or, while the list has more than maxRows rows, the class whose loss
    // costs least among those whose loss shortens the list (the cheapest
    // row when no one class does). Returns whether a class went.
    bool trimOnce(int maxRows) {
        std::vector<WideInt> cost(static_cast<std::size_t>(classCount_), 0);
        for (std::size_t d = 0; d < table_.dealCount(); ++d) {
            const Choice& f = first_[d];
            if (f.number != redraw_) {
                cost[static_cast<std::size_t>(f.number)] += f.value - second_[d].value;
            }
        }
        const int rows = rowCount();
        int cheapest = -1;
        for (int place = 0; place < pos_[static_cast<std::size_t>(redraw_)]; ++place) {
            const int c = order_[static_cast<std::size_t>(place)];
            const WideInt loss = cost[static_cast<std::size_t>(c)];
            if (loss > 0 && (rows <= maxRows || rowCount(without(c)) >= rows)) {
                continue;
            }
            if (cheapest < 0 || loss < cost[static_cast<std::size_t>(cheapest)]) {
                cheapest = c;
            }
        }
        if (cheapest >= 0) {
            moveTo(cheapest, classCount_ - 1);
            return true;
        }
        if (rows <= maxRows) {
            return false;
        }
        // Every row holds more than one class: the row whose classes cost
        // least goes whole.
        std::vector<int> row;
        std::vector<int> cheapestRow;
        WideInt rowCost = 0;
        WideInt cheapestCost = 0;
        for (int place = 0; place <= pos_[static_cast<std::size_t>(redraw_)]; ++place) {
            const int c = order_[static_cast<std::size_t>(place)];
            if (!row.empty() && families_[static_cast<std::size_t>(c)] !=
                                    families_[static_cast<std::size_t>(row.front())]) {
                if (cheapestRow.empty() || rowCost < cheapestCost) {
                    cheapestRow = row;
                    cheapestCost = rowCost;
                }
                row.clear();
                rowCost = 0;
            }
            row.push_back(c);
            rowCost += cost[static_cast<std::size_t>(c)];
        }
        for (const int c : cheapestRow) {
            moveTo(c, classCount_ - 1);
        }
        return !cheapestRow.empty();
    }

    // The rows of the list: runs of classes of one family.
    int rowCount() const { return rowCount(order_); }
    int rowCount(const std::vector<int>& order) const {
        int rows = 0;
        int family = -1;
        for (const int c : order) {
            const int here = families_[static_cast<std::size_t>(c)];
            rows += here != family ? 1 : 0;
            family = here;
            if (c == redraw_) {
                break;
            }
        }
        return rows;
    }

    // What the list wins over all the deals.
    WideInt total() const {
        WideInt won = 0;
        for (const Choice& choice : first_) {
            won += choice.value;
        }
        return won;
    }
    const std::vector<int>& order() const { return order_; }
    void setOrder(const std::vector<int>& order) {
        order_ = order;
        placeAll();
    }
    // Moves `count` classes of the list to other places in it, chosen by
    // `random`.
    template <typename Random> void shake(int count, Random& random) {
        for (int i = 0; i < count; ++i) {
            const int length = pos_[static_cast<std::size_t>(redraw_)];
            if (length < 2) {
                return;
            }
            const int c = order_[random() % static_cast<std::uint64_t>(length)];
            moveTo(c, static_cast<int>(random() % static_cast<std::uint64_t>(length)));
        }
    }

    // The classes of the list, ending with "Redraw".
    std::vector<int> list() const {
        return {order_.begin(), order_.begin() + pos_[static_cast<std::size_t>(redraw_)] + 1};
    }
    // The class that plays deal d, and what it wins there.
    int chosen(std::size_t d) const { return first_[d].number; }
    std::int64_t chosenValue(std::size_t d) const { return first_[d].value; }

  private:
    struct Entry {
        std::uint32_t deal;
        std::uint32_t entry;
    };
    struct Choice {
        int number = -1;
        std::int64_t value = 0;
    };

    // Classes placed one by one, each time the one with the most to win
    // against the classes not yet placed.
    std::vector<int> pairwiseOrder() const {
        const auto n = static_cast<std::size_t>(classCount_);
        std::vector<WideInt> preference(n * n, 0);
        for (std::size_t d = 0; d < table_.dealCount(); ++d) {
            for (std::uint32_t a = table_.start[d]; a < table_.start[d + 1]; ++a) {
                for (std::uint32_t b = a + 1; b < table_.start[d + 1]; ++b) {
                    const std::int64_t gain = table_.values[a] - table_.values[b];
                    preference[table_.classes[a] * n + table_.classes[b]] += gain;
                    preference[table_.classes[b] * n + table_.classes[a]] -= gain;
                }
            }
        }
        std::vector<WideInt> score(n, 0);
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = 0; b < n; ++b) {
                score[a] += preference[a * n + b];
            }
        }
        std::vector<bool> placed(n, false);
        std::vector<int> order;
        for (std::size_t step = 0; step < n; ++step) {
            std::size_t best = n;
            for (std::size_t a = 0; a < n; ++a) {
                if (!placed[a] && (best == n || score[a] > score[best])) {
                    best = a;
                }
            }
            placed[best] = true;
            order.push_back(static_cast<int>(best));
            for (std::size_t a = 0; a < n; ++a) {
                score[a] -= preference[a * n + best];
            }
        }
        return order;
    }

    std::vector<int> without(int c) const {
        std::vector<int> order = order_;
        order.erase(std::find(order.begin(), order.end(), c));
        order.push_back(c);
        return order;
    }

    void placeAll() {
        pos_.assign(static_cast<std::size_t>(classCount_), 0);
        for (std::size_t place = 0; place < order_.size(); ++place) {
            pos_[static_cast<std::size_t>(order_[place])] = static_cast<int>(place);
        }
        for (std::size_t d = 0; d < table_.dealCount(); ++d) {
            placeDeal(d);
        }
    }

    // The first two classes of the deal in the order.
    void placeDeal(std::size_t d) {
        Choice first;
        Choice second;
        for (std::uint32_t e = table_.start[d]; e < table_.start[d + 1]; ++e) {
            const Choice here{table_.classes[e], table_.values[e]};
            if (first.number < 0 || pos_[static_cast<std::size_t>(here.number)] <
                                        pos_[static_cast<std::size_t>(first.number)]) {
                second = first;
                first = here;
            } else if (second.number < 0 || pos_[static_cast<std::size_t>(here.number)] <
                                                pos_[static_cast<std::size_t>(second.number)]) {
                second = here;
            }
        }
        first_[d] = first;
        second_[d] = second;
    }

    void moveTo(int c, int place) {
        const auto at = std::find(order_.begin(), order_.end(), c);
        order_.erase(at);
        order_.insert(order_.begin() + place, c);
        for (std::size_t p = 0; p < order_.size(); ++p) {
            pos_[static_cast<std::size_t>(order_[p])] = static_cast<int>(p);
        }
        for (const Entry& entry : dealsOf_[static_cast<std::size_t>(c)]) {
            placeDeal(entry.deal);
        }
    }

    // Takes class c out of the order and puts it back where the return is
    // highest: a deal holding c plays c exactly when c comes before the
    // deal's first other class, so the gain of each place is a sum of steps.
    bool moveToBestPlace(int c, int maxRows) {
        const int from = pos_[static_cast<std::size_t>(c)];
        std::vector<WideInt> step(static_cast<std::size_t>(classCount_) + 1, 0);
        for (const Entry& entry : dealsOf_[static_cast<std::size_t>(c)]) {
            const Choice& other =
                first_[entry.deal].number == c ? second_[entry.deal] : first_[entry.deal];
            if (other.number < 0) {
                continue; // c is the deal's only class: it plays wherever it stands
            }
            int otherPlace = pos_[static_cast<std::size_t>(other.number)];
            otherPlace -= otherPlace > from ? 1 : 0;
            const std::int64_t gain = table_.values[entry.entry] - other.value;
            step[0] += gain;
            step[static_cast<std::size_t>(otherPlace) + 1] -= gain;
        }
        // Among the places that gain most, the one that leaves the fewest
        // rows (classes of a family side by side share a row).
        std::vector<int> others = order_;
        others.erase(others.begin() + from);
        const auto rowsWith = [&](int p) {
            std::vector<int> order = others;
            order.insert(order.begin() + p, c);
            return rowCount(order);
        };
        const int rowsNow = rowCount();
        WideInt gain = 0;
        WideInt fromGain = 0;
        std::vector<WideInt> gains(static_cast<std::size_t>(classCount_));
        for (int p = 0; p < classCount_; ++p) {
            gain += step[static_cast<std::size_t>(p)];
            gains[static_cast<std::size_t>(p)] = gain;
            if (p == from) {
                fromGain = gain;
            }
        }
        int best = from;
        WideInt bestGain = fromGain;
        int bestRows = rowsNow;
        for (int p = 0; p < classCount_; ++p) {
            const WideInt here = gains[static_cast<std::size_t>(p)];
            if (p == from || here < bestGain) {
                continue;
            }
            const int rows = rowsWith(p);
            if (rows <= maxRows && (here > bestGain || rows < bestRows)) {
                best = p;
                bestGain = here;
                bestRows = rows;
            }
        }
        if (best == from) {
            return false;
        }
        moveTo(c, best);
        return true;
    }

    const DealTable& table_;
    int classCount_;
    int redraw_;
    std::vector<int> families_;
    std::vector<std::vector<Entry>> dealsOf_;
    std::vector<int> order_;
    std::vector<int> pos_;
    std::vector<Choice> first_;
    std::vector<Choice> second_;
};

double rateOf(WideInt won, std::int64_t weight) {
    const long double scale =
        static_cast<long double>(weight) * analyzer::kDrawScale * kDerivationCoins;
    return static_cast<double>(static_cast<long double>(won) / scale);
}

// Plays every deal of `table` by the list's first class it holds, at that
// class's best hold there (`placeOf`: each class's place in the list, -1
// for classes off it; `rowOf`: its row in `list`), and fills in the rows'
// values and shares and the two returns of `list`. False when some deal
// holds no class of the list (a list without "Redraw").
bool countListFigures(const DealTable& table, const std::vector<int>& placeOf,
                      const std::vector<int>& rowOf, DerivedStrategy& list) {
    std::vector<WideInt> won(list.rows.size(), 0);
    std::vector<std::int64_t> weight(list.rows.size(), 0);
    WideInt listWon = 0;
    WideInt perfectWon = 0;
    for (std::size_t d = 0; d < table.dealCount(); ++d) {
        int firstPlace = -1;
        std::uint32_t first = 0;
        for (std::uint32_t e = table.start[d]; e < table.start[d + 1]; ++e) {
            const int place = placeOf[table.classes[e]];
            if (place >= 0 && (firstPlace < 0 || place < firstPlace)) {
                firstPlace = place;
                first = e;
            }
        }
        if (firstPlace < 0) {
            return false;
        }
        const auto row = static_cast<std::size_t>(rowOf[table.classes[first]]);
        won[row] += table.values[first];
        weight[row] += table.weights[d];
        listWon += table.values[first];
        perfectWon += table.perfect[d];
    }
    for (std::size_t r = 0; r < list.rows.size(); ++r) {
        list.rows[r].value = weight[r] > 0 ? rateOf(won[r], weight[r]) : 0.0;
        list.rows[r].share =
            static_cast<double>(weight[r]) / static_cast<double>(table.totalWeight);
    }
    list.listReturn = rateOf(listWon, table.totalWeight);
    list.perfectReturn = rateOf(perfectWon, table.totalWeight);
    return true;
}

// Puts rows in order of value where the order makes no difference: two
// neighbouring rows that no deal holds both of decide their deals alike
// either way round, so the one worth more goes first, as a person expects a
// list to read. Every deal is still played by the same row. `rowOfClass`
// gives each class's row (-1 for classes off the list).
void orderRowsByValue(std::vector<DerivedRow>& rows, const std::vector<int>& rowOfClass,
                      const DealTable& table) {
    const std::size_t count = rows.size();
    std::vector<char> meet(count * count, 0);
    std::vector<int> present;
    for (std::size_t d = 0; d < table.dealCount(); ++d) {
        present.clear();
        for (std::uint32_t e = table.start[d]; e < table.start[d + 1]; ++e) {
            const int row = rowOfClass[table.classes[e]];
            if (row >= 0 && std::find(present.begin(), present.end(), row) == present.end()) {
                present.push_back(row);
            }
        }
        for (const int a : present) {
            for (const int b : present) {
                meet[static_cast<std::size_t>(a) * count + static_cast<std::size_t>(b)] = 1;
            }
        }
    }
    // The rows' first places, carried along with them as they move.
    std::vector<std::size_t> placeOf(count);
    for (std::size_t i = 0; i < count; ++i) {
        placeOf[i] = i;
    }
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (rows[i + 1].value > rows[i].value &&
                meet[placeOf[i] * count + placeOf[i + 1]] == 0) {
                std::swap(rows[i], rows[i + 1]);
                std::swap(placeOf[i], placeOf[i + 1]);
                moved = true;
            }
        }
    }
}

} // namespace

std::vector<std::string> formatDerivedRows(const DerivedStrategy& strategy) {
    std::size_t width = 33;
    for (const DerivedRow& row : strategy.rows) {
        width = std::max(width, row.name.size());
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < strategy.rows.size(); ++i) {
        const DerivedRow& row = strategy.rows[i];
        char text[512];
        std::snprintf(text, sizeof text, "   %2d   %-*s  %8.4f", static_cast<int>(i + 1),
                      static_cast<int>(width), row.name.c_str(), row.value);
        lines.emplace_back(text);
    }
    return lines;
}

std::string formatDerivedReturns(const DerivedStrategy& strategy) {
    char text[96];
    std::snprintf(text, sizeof text, "List return %.4f %%, perfect play %.4f %%",
                  strategy.listReturn * 100.0, strategy.perfectReturn * 100.0);
    return text;
}

DerivedStrategy deriveStrategy(const GameRules& rules, const PayTable& pays,
                               const DerivationOptions& options) {
    const HoldClassIndex& index = HoldClassIndex::of(rules);
    const DealTable table = buildDealTable(rules, pays, index, options, 0.6);

    std::vector<std::string> familyNames;
    std::vector<int> families;
    for (const auto& name : index.names()) {
        const std::string family = classFamily(name);
        auto at = std::find(familyNames.begin(), familyNames.end(), family);
        if (at == familyNames.end()) {
            at = familyNames.insert(at, family);
        }
        families.push_back(static_cast<int>(at - familyNames.begin()));
    }
    ListSearch search(table, families, index.redraw());
    double share = 0.6;
    const auto stopped = [&options] {
        return options.stop != nullptr && options.stop->load(std::memory_order_relaxed);
    };
    const auto sweepDone = [&] {
        share = std::min(0.95, share + 0.01);
        if (options.progress) {
            options.progress(share);
        }
        return !stopped();
    };
    const auto settle = [&] {
        search.improve(index.classCount(), sweepDone);
        // One class out at a time, the rest placed again after each.
        while (!stopped() && search.trimOnce(options.maxRows)) {
            search.improve(options.maxRows, sweepDone);
        }
    };
    if (stopped()) {
        return {};
    }
    settle();
    // A few classes moved at random and the list settled again, kept when
    // it returns more: a way out of orders no single move improves. The
    // random source has a fixed seed, so the list is always the same.
    std::vector<int> bestOrder = search.order();
    WideInt bestTotal = search.total();
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto random = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int round = 0; round < options.shakes && !stopped(); ++round) {
        search.shake(3, random);
        settle();
        const WideInt total = search.total();
        if (total > bestTotal && search.rowCount() <= options.maxRows) {
            bestTotal = total;
            bestOrder = search.order();
        } else {
            search.setOrder(bestOrder);
        }
    }

    if (stopped()) {
        return {};
    }
    // The rows: runs of classes of one family, counted as the list plays.
    DerivedStrategy result;
    result.gameId = rules.id;
    result.pays = pays;
    const std::vector<int> list = search.list();
    std::vector<int> placeOf(static_cast<std::size_t>(index.classCount()), -1);
    std::vector<int> rowOfClass(static_cast<std::size_t>(index.classCount()), -1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto c = static_cast<std::size_t>(list[i]);
        if (i == 0 || families[c] != families[static_cast<std::size_t>(list[i - 1])]) {
            result.rows.emplace_back();
        }
        placeOf[c] = static_cast<int>(i);
        rowOfClass[c] = static_cast<int>(result.rows.size()) - 1;
        result.rows.back().classes.push_back(index.names()[c]);
    }
    // "Redraw", the list's last class, is in every deal.
    [[maybe_unused]] const bool counted = countListFigures(table, placeOf, rowOfClass, result);
    assert(counted);
    orderRowsByValue(result.rows, rowOfClass, table);
    for (DerivedRow& row : result.rows) {
        row.name = rowName(row.classes);
    }
    if (options.progress) {
        options.progress(1.0);
    }
    return result;
}

DerivedStrategy valueStrategyList(const GameRules& rules, const PayTable& pays,
                                  const std::vector<DerivedRow>& rows,
                                  const DerivationOptions& options) {
    const auto stopped = [&options] {
        return options.stop != nullptr && options.stop->load(std::memory_order_relaxed);
    };
    const HoldClassIndex& index = HoldClassIndex::of(rules);
    std::vector<int> placeOf(static_cast<std::size_t>(index.classCount()), -1);
    std::vector<int> rowOf(static_cast<std::size_t>(index.classCount()), -1);
    int place = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const std::string& name : rows[r].classes) {
            const int number = index.numberOf(name);
            if (number < 0 || placeOf[static_cast<std::size_t>(number)] >= 0) {
                return {};
            }
            placeOf[static_cast<std::size_t>(number)] = place++;
            rowOf[static_cast<std::size_t>(number)] = static_cast<int>(r);
        }
    }
    if (stopped()) {
        return {};
    }
    const DealTable table = buildDealTable(rules, pays, index, options, 1.0);
    // A stop while the deals were valued leaves some of them unvalued.
    if (stopped()) {
        return {};
    }
    DerivedStrategy result{rules.id, pays, rows, 0.0, 0.0};
    if (!countListFigures(table, placeOf, rowOf, result)) {
        return {};
    }
    return result;
}

} // namespace vexley
