#pragma once

#include <QString>

// The two forms of a project's name and the file paths of projects. A stored name (key of the
// "businesses" default, value of "defaultBusiness") holds no blank: every blank is written as
// "_". The shown name (chooser, messages, window titles) shows every "_" as a blank.
namespace NewProjectNames {

QString storedName(const QString &shownName);
QString shownName(const QString &storedName);

// The file of a new project: the folder, "/", the stored form of the typed name and ".pdb"
// (appended whatever the name ends with). The typed name is never percent-decoded.
QString newProjectPath(const QString &folder, const QString &typedName);

// A project file added from disk: its stored name is the file's name less the text from its last
// "." on, in stored form (blanks as "_"), so it is shown as the file is named.
struct ExistingProject
{
    QString storedName;
    QString path;
};
ExistingProject existingProject(const QString &filePath);

// List order of the chooser: ordinal comparison of the canonically decomposed names,
// case-sensitive and the same in every locale.
bool nameLess(const QString &left, const QString &right);

} // namespace NewProjectNames
