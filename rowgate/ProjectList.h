#pragma once

#include <QMap>
#include <QString>

#include <optional>

// The user's list of projects in the user defaults: "businesses" (stored project name -> file
// path) and "defaultBusiness" (stored name of the project to open). The only code that spells
// these keys; every change is written to disk at once, and a write that fails is told through
// the user defaults' write-failure reporter. A line whose path is not a text is passed over; the
// other lines are read.
class ProjectList
{
public:
    // The lines whose path is a text, by stored name.
    static QMap<QString, QString> paths();
    static std::optional<QString> pathOf(const QString &storedName);
    static void addProject(const QString &storedName, const QString &path);
    static void removeProject(const QString &storedName);

    // The default project's stored name when it is a text.
    static std::optional<QString> defaultName();
    // The default project's path when its name and its line's path are texts.
    static std::optional<QString> defaultPath();
    static void setDefaultName(const QString &storedName);
    static void forgetDefault();
};
