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

// Opens on the connector, with the project's indexes, a fresh copy named `copyName` of the
// ten-year project of that many documents kept in the folder (generated there on first use).
// The copy's path, or "" when it could not be made or opened; Connector::removeProjectFile
// takes it away when done.
QString openTenYearCopy(Connector &connector, const QString &folder, const QString &copyName,
                        int documents = 100000);

// The main of a benchmark on that copy (after the application object is made): reads the
// folder from the first argument (else `folder`), opens the copy, points `shared` at its
// connector while the benchmarks run, and removes the copy; the exit code.
int runOnTenYearCopy(int argc, char **argv, const QString &folder, const QString &copyName,
                     Connector *&shared);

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
