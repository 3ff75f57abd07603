#pragma once

#include <QString>

// Keeps the other programs' settings writes out while it lives, so that each one reads the file
// and writes it back with its change before the next one reads it. It locks the folder of the
// settings file (flock): nothing is made beside the file, so a full disk or a read-only folder
// takes the lock as well, and the lock of a program that dies is let go with it.
class SettingsFileLock
{
public:
    // Waits for the lock a while; the folder is made when it is missing.
    explicit SettingsFileLock(const QString &settingsFile);
    ~SettingsFileLock();
    SettingsFileLock(const SettingsFileLock &) = delete;
    SettingsFileLock &operator=(const SettingsFileLock &) = delete;

    // False when another program held the lock all the while.
    bool isHeld() const { return !m_busy; }

private:
    int m_folder = -1;
    bool m_busy = false;
};
