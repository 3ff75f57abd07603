#pragma once

#include <QString>

// The application's resources ("the bundle"): files found by name and type under one root
// folder, the Qt resource tree ":/" unless a test or tool points it elsewhere.
class Bundle
{
public:
    // The path of "<name>.<type>" (or "<name>" when the type is empty): in the root first,
    // then in its sub-folders; empty when there is none.
    static QString pathForResource(const QString &name, const QString &type);

    static QString root();
    static void setRoot(const QString &root);
};
