#pragma once

#include <QString>

#include <memory>

class QDir;
class QTemporaryFile;

// The temporary file a new project is seeded into, beside the file it is to become. Its name,
// ".<project file name>.tarvik-part-XXXXXX", marks it as the program's own, and the creation
// holds a lock on it for as long as it lives: a part nobody holds is what a killed creation
// left, and is removed (with its journal) by the next creation in its folder or the next start.
class ProjectPart
{
public:
    // Makes and locks a part for the project file at `projectPath`; `isOpen()` tells whether it could.
    explicit ProjectPart(const QString &projectPath);
    // Removes the part and its journal unless it was put in place.
    ~ProjectPart();
    ProjectPart(const ProjectPart &) = delete;
    ProjectPart &operator=(const ProjectPart &) = delete;

    bool isOpen() const { return m_locked; }
    QString path() const;
    // Renames the part over the project's file in one step; the lock ends with it.
    bool putInPlace();

    // Whether a file name is one of a part or of a part's journal.
    static bool isPartName(const QString &fileName);
    // Removes the parts in `folder` that no creation holds, with their journals; true when no
    // part is left there (one still in use stays).
    static bool removeLeftovers(const QDir &folder);

private:
    bool make();

    QString m_projectPath;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_locked = false;
    bool m_placed = false;
};
