#pragma once

#include <QString>

#include <string>
#include <vector>

struct sqlite3_stmt;

// The texts of one read's rows, column by column: a column that holds the same bytes as in the
// row before gives that row's string again (shared), so a value repeated down a column is not
// decoded and allocated once per row. A column whose every row differs is not compared for
// stretches of rows.
class RepeatedTexts
{
public:
    // The column as text (UTF-8; nothing for NULL or text that is no UTF-8). The reference holds
    // until the next call for the same column.
    const QString &text(sqlite3_stmt *statement, int column);

    // Plain ASCII is valid UTF-8 as it stands and reads as Latin-1.
    static bool isAscii(const char *bytes, int size);

private:
    static constexpr int changesBeforeUnshared = 16;
    static constexpr int rowsUnshared = 64;

    struct Last
    {
        bool read = false;
        bool null = false;
        std::string bytes; // compared byte for byte: cheaper than comparing the decoded text
        QString text;
        int changes = 0;  // rows in a row whose text differed from the row before
        int unshared = 0; // rows still to decode without comparing
    };

    static QString decoded(const char *bytes, int size);

    std::vector<Last> m_last;
};
