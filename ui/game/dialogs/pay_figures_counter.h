#pragma once

// Counts a pay row's figures (its return with perfect play and the royal's
// 1 in N) on a thread of its own, so the Pay Table dialog keeps answering
// the keyboard while a table is counted (about a tenth of a second). The
// latest row asked replaces any row not yet begun; each answer comes back on
// the thread that owns the counter, with the row it belongs to. Rows counted
// once are answered again at once.
//
//     PayFiguresCounter counter(gameId, [](const PayTable& row, const PayRowFigures& f) {...});
//     counter.count(row);

#include "engine/pay_tables.h"
#include "strategy/pay_row_figures.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace vexley {

class PayFiguresCounter final : public QObject {
  public:
    using Answer = std::function<void(const PayTable& row, const PayRowFigures& figures)>;

    // `gameId` a valid id; `answer` is called on this object's thread.
    PayFiguresCounter(int gameId, Answer answer, QObject* parent = nullptr);
    // Waits for a row being counted to end; its answer is dropped.
    ~PayFiguresCounter() override;
    PayFiguresCounter(const PayFiguresCounter&) = delete;
    PayFiguresCounter& operator=(const PayFiguresCounter&) = delete;

    // Counts `row` (a valid row of the game, isValidPayRow). A row counted
    // before is answered before this returns.
    void count(const PayTable& row);

  private:
    void work();

    int gameId_;
    Answer answer_;
    std::map<PayTable, PayRowFigures> known_; // this object's thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<PayTable> waiting_; // guarded by mutex_
    bool stopping_ = false;           // guarded by mutex_
    std::thread worker_;              // last: it starts once the rest is built
};

} // namespace vexley
