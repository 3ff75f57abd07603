#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Property list files (XML or binary) read into Qt values: dictionary → QVariantMap,
// array → QVariantList, string → QString, integer → qint64, real → double, boolean → bool,
// date → QDateTime (UTC), data → QByteArray. A file that cannot be read, that nests deeper than
// PropertyListDepth::maxNesting or expands to more than PropertyListDepth::maxObjects objects,
// gives an invalid QVariant.
namespace PropertyList {

// A file path or a Qt resource path (":/…").
QVariant readFile(const QString &path);
QVariant fromData(const QByteArray &data);

} // namespace PropertyList
