#pragma once

#include <QString>

#include <functional>

// Which project is open, so that an answer of the web service that arrives after the user
// switched projects is dropped rather than written into another project. Empty while none is.
namespace ProjectIdentity {

// The open project's stored name and file (the default project of `ProjectList` and its path);
// empty when the shared connector holds no database.
QString current();

// Tests and the shell may tell the open project another way; an empty function goes back.
void setSource(std::function<QString()> source);

} // namespace ProjectIdentity
