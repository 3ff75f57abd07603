#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Benchmarks that stand beside a floor (hand-written SQL, a raw loop) run both in the same run.
namespace BesideFloor {

// Runs `measured` and `floor` once per iteration, each going first every other time (what one
// leaves in the heap changes what the other's allocations cost). The iteration's time is
// `measured`'s (use UseManualTime); counters: floor_ms, `ratioCounter` (measured over floor)
// and rows; the same in the thread's processor time (cpu_ms, floor_cpu_ms, "cpu_" +
// `ratioCounter`), which other processes on a crowded machine do not stretch. A floor that gives
// other rows than the measured side is an error.
void run(benchmark::State &state, const char *ratioCounter, const std::function<size_t()> &measured,
         const std::function<size_t()> &floor);
// As run, for a floor whose rows have another shape than the measured side's (grouped sums
// against a report's shown lines): the floor's count is the counter floor_rows, not checked.
void runUnmatched(benchmark::State &state, const char *ratioCounter, const std::function<size_t()> &measured,
                  const std::function<size_t()> &floor);

// Steps the statement, handing every row to onRow.
void eachRow(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &onRow);
// The same with a period bound: ?1 is `from`, ?2 is `to`.
void eachRowOf(sqlite3 *db, const QString &sql, qint64 from, qint64 to,
               const std::function<void(sqlite3_stmt *)> &onRow);

// A text column as the program reads it (UTF-8).
QString text(sqlite3_stmt *statement, int column);
qint64 column(sqlite3_stmt *statement, int column);

// A catalog row of a hand loader: columns 0-3 are id, name, parent id and the hidden flag.
template <class Node> struct TreeNode
{
    qint64 id = 0;
    bool group = false;
    QString name;
    qint64 parentId = 0;
    bool hidden = false;
    Node *parent = nullptr;
    std::vector<Node *> children;

    void readHead(sqlite3_stmt *statement, bool isGroup)
    {
        id = column(statement, 0);
        group = isGroup;
        name = text(statement, 1);
        parentId = column(statement, 2);
        hidden = column(statement, 3) != 0;
    }
};

// The rows of a tree of plain nodes with `children`, counted the way an outline shows them.
template <class Node> size_t rowsBelow(const std::vector<Node *> &nodes)
{
    size_t rows = nodes.size();
    for (const Node *node : nodes)
        rows += rowsBelow(node->children);
    return rows;
}

} // namespace BesideFloor
