#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

// A child process of this test binary in a mount namespace of its own (`unshare -rm`): a shell
// command mounts what the cases need there, then the binary runs the cases given.
namespace MountNamespace {

// Whether `mount` (a shell command in which "$0" is `argument`) succeeds in such a namespace;
// false where the system gives an unprivileged user none.
bool canMount(const QString &mount, const QString &argument);

// Runs the cases `gtestFilter` of this binary after `mount`, in `environment`; passes when they
// all ran (none skipped) and passed.
testing::AssertionResult runInChild(const QString &mount, const QString &argument,
                                    const QProcessEnvironment &environment, const QString &gtestFilter);

} // namespace MountNamespace
