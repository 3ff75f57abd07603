#pragma once

#include <QString>

// The isolated environment every test binary runs in: a temporary home whose settings,
// data and crash-log folders belong to the test run alone.
namespace TestEnvironment {

// Prepares the environment; called by the shared test main before QApplication exists.
void setUp();

// The temporary home of this run.
QString home();

// A fresh, empty folder under the temporary home for one test.
QString freshFolder();

} // namespace TestEnvironment
