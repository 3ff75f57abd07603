#pragma once

#include <QString>

class QFileDevice;

// Why a file could not be written, in the words the user reads: "The disk is full", "The file is
// too large", else the system's.
namespace FileFailureReason {
QString of(const QFileDevice &file);
} // namespace FileFailureReason
