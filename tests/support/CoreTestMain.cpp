#include "TestEnvironment.h"

#include <QCoreApplication>

// The engine's tests (platform, connector, helpers, model, documents): no display, no widgets.
int main(int argc, char **argv)
{
    return TestEnvironment::runAllTests<QCoreApplication>(argc, argv);
}
