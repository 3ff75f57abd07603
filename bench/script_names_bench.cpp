// A report's sharing of column room over 40,000 names on bold oblique group lines (each with one
// item line below it), in Cyrillic and in Arabic, beside the same report in Latin names, in turns
// in the same run (BesideFloor): the counter latin_ratio is the non-Latin report's time over the
// Latin one's. Every name's letters are checked for a glyph in the slanted font, so this is what
// the check costs once a report shows more names than any cache of whole names would keep.
//   script_names_bench [--benchmark_... options]
#include "BesideFloor.h"

#include <RecordTreeItemModel.h>
#include <ReportPage.h>
#include <ReportTable.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int groupCount = 40000;

// The same names in each script: letter n of one script's alphabet stands where letter n of
// another's stands.
QString nameOf(int number, const QString &alphabet)
{
    QString name;
    quint32 seed = quint32(number) * 2654435761u + 12345u;
    for (int word = 0; word < 2; ++word) {
        const int length = 5 + int(seed % 5);
        for (int letter = 0; letter < length; ++letter) {
            seed = seed * 1664525u + 1013904223u;
            name.append(alphabet.at(int((seed >> 16) % quint32(alphabet.size()))));
        }
        name.append(word == 0 ? QStringLiteral(" ") : QStringLiteral(" %1").arg(number));
    }
    return name;
}

std::unique_ptr<ReportTable> tableIn(const QString &alphabet)
{
    const QString name = QStringLiteral("name");
    auto table = std::make_unique<ReportTable>(
        QList<ReportColumn>{ReportColumn::plain(name, QStringLiteral("Name"), 300).wrapped(),
                            ReportColumn::amount(QStringLiteral("sum"), QStringLiteral("Sum"), 100)});
    ReportRowTree &rows = table->rows();
    rows.setHidesZeroRows(false);
    for (qint64 id = 1; id <= groupCount; ++id) {
        rows.add(ReportRow::Kind::Group, id).setValue(name, nameOf(int(id), alphabet));
        ReportRow &item = rows.add(ReportRow::Kind::Item, id);
        item.setValue(name, nameOf(int(id % 100), alphabet));
        item.setParentGroup(id);
    }
    rows.link();
    return table;
}

// A report page of the table in a window of 1200 x 700, as Apply leaves it.
struct ShownReport
{
    explicit ShownReport(const QString &alphabet) : table(tableIn(alphabet))
    {
        page.setColumns(table->columns());
        page.resize(1200, 700);
        page.show();
        page.showTable(table.get());
        QApplication::processEvents();
    }

    size_t shareRoom()
    {
        page.shareColumnRoom();
        return size_t(page.tableModel()->rowCount());
    }

    std::unique_ptr<ReportTable> table;
    ReportPage page{PeriodBar::Mode::None};
};

const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString cyrillic = QString::fromUtf8("абвгдежзийклмнопрстуфхцчшщыэюя");
const QString arabic = QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");

void besideLatin(benchmark::State &state, const QString &alphabet)
{
    ShownReport floor(latin);
    ShownReport measured(alphabet);
    BesideFloor::run(
        state, "latin_ratio", [&] { return measured.shareRoom(); }, [&] { return floor.shareRoom(); });
}

void cyrillicBesideLatin(benchmark::State &state)
{
    besideLatin(state, cyrillic);
}
void arabicBesideLatin(benchmark::State &state)
{
    besideLatin(state, arabic);
}

} // namespace

BENCHMARK(cyrillicBesideLatin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(arabicBesideLatin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
