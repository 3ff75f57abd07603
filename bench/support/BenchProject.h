#pragma once

#include <QString>

#include <cstdlib>

class Connector;

// Project files for the benchmarks.
namespace BenchProject {

// Seeds the open project as the program seeds a new one, with the tables of every document
// record class.
bool seed(Connector &connector);
// Creates the project file `bench.pdb` in the folder and seeds it.
bool createSeeded(Connector &connector, const QString &folder);

// One project of that kind, made on first use and shared by every benchmark of the binary;
// a project that could not be made ends the run.
template <typename Project> Project &shared()
{
    static Project project;
    static const bool created = project.create();
    if (!created)
        std::abort();
    return project;
}

} // namespace BenchProject
