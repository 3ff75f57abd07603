#pragma once

#include <QString>

#include <gtest/gtest.h>

// A full disk for a test: a 64 KB file system mounted over a folder, in a mount namespace of a
// child process of its own (`unshare -rm`), where the test binary runs the cases that write onto it.
namespace SmallFileSystem {

// False where the system gives an unprivileged user no namespace to mount one in.
bool isAvailable();

// Runs the cases `gtestFilter` of this binary in a child with the file system over `folder`;
// passes when they all ran and passed.
testing::AssertionResult runInChild(const QString &folder, const QString &gtestFilter);

// In the child: the folder the file system is mounted over; empty in any other run.
QString childFolder();

// In the child: makes the file system read-only (as a read-only mount is); false when it could not.
bool makeReadOnly(const QString &folder);

// Fills the file system that holds `folder` up to its last byte with a file of that folder.
bool fillUp(const QString &folder);

} // namespace SmallFileSystem
