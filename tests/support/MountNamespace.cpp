#include "MountNamespace.h"

#include "ChildProgress.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// `unshare` arguments that run `mount` and then `command`, in which "$1" is this test binary.
QStringList afterMounting(const QString &mount, const QString &argument, const QString &command)
{
    return {QStringLiteral("-rm"),
            QStringLiteral("sh"),
            QStringLiteral("-c"),
            mount + QStringLiteral(" && ") + command,
            argument,
            QCoreApplication::applicationFilePath()};
}

} // namespace

namespace MountNamespace {

bool canMount(const QString &mount, const QString &argument)
{
    return QProcess::execute(QStringLiteral("unshare"),
                             afterMounting(mount, argument, QStringLiteral("true"))) == 0;
}

testing::AssertionResult runInChild(const QString &mount, const QString &argument,
                                    const QProcessEnvironment &environment, const QString &gtestFilter)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
                afterMounting(mount, argument, QStringLiteral("exec \"$1\" --gtest_filter=") + gtestFilter));
    if (!ChildProgress::waitForFinished(child))
        return testing::AssertionFailure() << "the child did not finish";
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains(QStringLiteral("[  PASSED  ]")) || output.contains(QStringLiteral("SKIPPED")))
        return testing::AssertionFailure() << qPrintable(output);
    return testing::AssertionSuccess();
}

} // namespace MountNamespace
