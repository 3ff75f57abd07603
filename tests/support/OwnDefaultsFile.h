#pragma once

#include "TestEnvironment.h"

#include <UserDefaults.h>

#include <QString>

// Per-user settings kept in a file of the test's own, in a fresh folder, for as long as it
// lives; the settings' file is forgotten afterwards.
class OwnDefaultsFile
{
public:
    OwnDefaultsFile() { UserDefaults::useFile(m_path); }
    ~OwnDefaultsFile() { UserDefaults::useFile({}); }
    OwnDefaultsFile(const OwnDefaultsFile &) = delete;
    OwnDefaultsFile &operator=(const OwnDefaultsFile &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path = TestEnvironment::freshFolder() + QStringLiteral("/defaults.json");
};
