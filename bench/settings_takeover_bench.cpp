// The takeover's reading of an earlier version's ini file, beside QSettings reading the same file
// (as the takeover did before) as its floor, in turns in one run (read_ratio). Arg 0: what an earlier version
// wrote, a list of 50 projects; arg 1: a 9 MB file of 900,000 small keys, whose settings would not fit in the
// settings file (refused: given up when those read pass its limit); arg 2: a 9 MB file of one text of NULs (2
// bytes each in the ini file, 6 in the settings file: read whole, then refused by the settings file's size).
//   settings_takeover_bench [--benchmark_... options]
#include <BesideFloor.h>
#include <EarlierSettingsFile.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The file of the kind in the folder, as an earlier version named it.
QString written(const QTemporaryDir &folder, int kind)
{
    const QString path = folder.filePath(QStringLiteral("Tarvik One.conf"));
    if (kind == 0) {
        // Written under another name: QSettings keeps what it wrote cached under the file's name.
        const QString draft = folder.filePath(QStringLiteral("draft.ini"));
        {
            QSettings settings(draft, QSettings::IniFormat);
            QVariantMap businesses;
            for (int project = 0; project < 50; ++project)
                businesses.insert(QStringLiteral("Shop %1").arg(project),
                                  QStringLiteral("/data/shop-%1.pdb").arg(project));
            settings.setValue(QStringLiteral("businesses"), businesses);
            settings.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop 1"));
            settings.setValue(QStringLiteral("showUpdateWindow"), false);
        }
        QFile::rename(draft, path);
        return path;
    }
    QByteArray bytes = "[General]\n";
    if (kind == 1) {
        for (int key = 0; key < 900'000; ++key)
            bytes += "k" + QByteArray::number(key + 100'000) + "=v\n";
    } else {
        bytes += "padding=" + QByteArray(9'000'000 / 2, 0).replace('\0', "\\0") + "\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// QSettings reads a file once per name (it keeps what it read), so each round reads a fresh copy.
size_t readByQSettings(const QString &path, int round)
{
    const QString copy = path + QString::number(round);
    QFile::copy(path, copy);
    size_t keys = 0;
    {
        const QSettings settings(copy, QSettings::IniFormat);
        QVariantMap values;
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
        keys = size_t(values.size());
    }
    QFile::remove(copy);
    return keys;
}

// The takeover's reading beside QSettings reading the same file, in turns: read_ratio.
void takeover(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = written(folder, int(state.range(0)));
    int round = 0;
    BesideFloor::runUnmatched(
        state, "read_ratio",
        [&path] {
            const auto read = EarlierSettingsFile::read(path);
            return std::holds_alternative<QVariantMap>(read) ? size_t(std::get<QVariantMap>(read).size()) : 0;
        },
        [&path, &round] { return readByQSettings(path, ++round); });
}
BENCHMARK(takeover)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
