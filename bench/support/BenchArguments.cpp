#include "BenchArguments.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void endWithUsage(const char *program, const BenchArguments::Spec &spec, const QString &fault)
{
    const bool asked = fault.isEmpty();
    std::FILE *out = asked ? stdout : stderr;
    if (!asked)
        std::fprintf(out, "%s: %s\n", program, qPrintable(fault));
    std::fprintf(out, "usage: %s %s%s\n", program, qPrintable(spec.usage),
                 spec.benchmarkOptions ? " [--benchmark_... options]" : "");
    std::exit(asked ? 0 : 2);
}

bool asksForHelp(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QLatin1String argument(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return true;
    }
    return false;
}

} // namespace

BenchArguments BenchArguments::take(int &argc, char **argv, const Spec &spec)
{
    const QByteArray program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    if (asksForHelp(argc, argv))
        endWithUsage(program.constData(), spec, {});
    if (spec.benchmarkOptions)
        benchmark::Initialize(&argc, argv);
    BenchArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(QLatin1Char('-'))) {
            if (arguments.m_paths.size() >= spec.paths)
                endWithUsage(program.constData(), spec,
                             QStringLiteral("unexpected argument %1").arg(argument));
            arguments.m_paths.append(argument);
            continue;
        }
        if (spec.flags.contains(argument)) {
            arguments.m_flags.append(argument);
            continue;
        }
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (!spec.valued.contains(name))
            endWithUsage(program.constData(), spec, QStringLiteral("unknown option %1").arg(argument));
        if (name != argument)
            arguments.m_values.insert(name, argument.mid(name.size() + 1));
        else if (i + 1 < argc)
            arguments.m_values.insert(name, QString::fromLocal8Bit(argv[++i]));
        else
            endWithUsage(program.constData(), spec, QStringLiteral("%1 needs a value").arg(name));
    }
    if (arguments.m_paths.size() < spec.requiredPaths)
        endWithUsage(program.constData(), spec, QStringLiteral("a path is missing"));
    return arguments;
}

QString BenchArguments::path(qsizetype index, const QString &fallback) const
{
    return index < m_paths.size() ? m_paths.at(index) : fallback;
}

QString BenchArguments::value(const QString &option, const QString &fallback) const
{
    return m_values.value(option, fallback);
}
