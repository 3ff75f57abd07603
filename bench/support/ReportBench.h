#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

class Connector;

// The report and journal benchmarks of a binary. Each runs on a copy of the ten-year project
// (100,000 documents) and, when asked (the argument --million, or TARVIK_BENCH_MILLION set in
// the environment), then on a copy of a project of a million documents, so its figures and
// ratio are printed for both sizes; the benchmark's name ends in the size. Before the timed runs
// each report is built once and its statements are printed with SQLite's plans; a report of one
// period whose statements walk a whole document table fails (its benchmark is an error, the exit
// code 1).
//   <bench> [folder] [--million] [--benchmark_... options]
// The projects are project-<documents>.pdb in the folder, generated there when missing.
namespace ReportBench {

// Whether the report may read every document: a period that spans the whole file may; a
// shorter period, or a report of the present moment, searches an index.
enum class Reach { OnePeriod, WholeFile };

using Build = std::function<void(Connector &)>;
using Run = std::function<void(benchmark::State &, Connector &)>;

// A benchmark timed by hand (BesideFloor sets each iteration's time) in milliseconds: `build`
// builds the report once for its plans, `run` is the benchmark. A benchmark whose measured side
// is far quicker than its floor names how many iterations it runs (else the library runs the floor
// until the measured side's time adds up).
void add(const QString &name, Reach reach, const Build &build, const Run &run, int iterations = 0);

// The main of the binary after the application object is made (it keeps the freed heap and reads
// the local zone once, as the program does); `folder` unless the first argument names another;
// copies are named `copyName` with the size. The exit code.
int main(int argc, char **argv, const QString &folder, const QString &copyName);

} // namespace ReportBench
