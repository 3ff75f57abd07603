#include "TestEnvironment.h"

#include <QApplication>

// The interface's tests: widgets offscreen.
int main(int argc, char **argv)
{
    return TestEnvironment::runAllTests<QApplication>(argc, argv);
}
