#pragma once

#include <QString>

#include <gtest/gtest.h>

// The isolated environment every test binary runs in: a temporary home whose settings,
// data and crash-log folders belong to the test run alone.
namespace TestEnvironment {

// Prepares the environment; called by the test mains before the application object exists.
void setUp();
// Gives the application the program's organisation and name, as settings expect.
void nameApplication();

// A test main: the environment, then every test inside an application of the given kind.
template <class Application> int runAllTests(int argc, char **argv)
{
    setUp();
    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    nameApplication();
    return RUN_ALL_TESTS();
}

// The temporary home of this run.
QString home();

// A fresh, empty folder under the temporary home for one test.
QString freshFolder();

} // namespace TestEnvironment
