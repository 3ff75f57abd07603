#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The command line of a tool in bench/. Google Benchmark's own options (--benchmark_...) are
// taken first by benchmark::Initialize, where the tool runs benchmarks; every other argument
// must be one of the tool's: an option it does not know, a missing value or more paths than it
// takes ends the run with the usage on the standard error (exit code 2), so an option is never
// taken for a path. --help and -h print the usage and end the run (exit code 0).
//
//     const BenchArguments arguments = BenchArguments::take(argc, argv, {"[folder] [--million]",
//     {"--million"}}); const QString folder = arguments.path(0, QStringLiteral("/tmp/tarvik-bench"));
class BenchArguments
{
public:
    struct Spec
    {
        // What follows the tool's name in its usage line: "[folder] [--million]".
        QString usage;
        // Options without a value: "--million".
        QStringList flags;
        // Options with a value, given as "--documents N" or "--documents=N".
        QStringList valued;
        // How many paths the tool takes at most, and at least.
        int paths = 1;
        int requiredPaths = 0;
        // Whether Google Benchmark's options are taken (a benchmark, not a plain tool).
        bool benchmarkOptions = true;
    };

    // Parses the arguments after the tool's name (argc and argv as benchmark::Initialize leaves
    // them), or prints the usage and ends the process.
    static BenchArguments take(int &argc, char **argv, const Spec &spec);

    // The path at that place, or the fallback when fewer were given.
    QString path(qsizetype index, const QString &fallback = {}) const;
    bool has(const QString &flag) const { return m_flags.contains(flag); }
    // The option's value, or the fallback when the option was not given.
    QString value(const QString &option, const QString &fallback = {}) const;

private:
    QStringList m_paths;
    QStringList m_flags;
    QHash<QString, QString> m_values;
};
