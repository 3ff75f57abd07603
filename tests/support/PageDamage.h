#pragma once

#include <QString>

// Damage made to a closed project file on purpose, page by page, as a failing disk or a torn
// copy would leave it.
namespace PageDamage {

// The page where the table or index of that name begins; 0 when the file holds none.
qint64 rootPage(const QString &path, const QString &name);
// Overwrites a page of the file with zeros.
bool zeroPage(const QString &path, qint64 page);
// Flips the lowest bit of the row id in the middle entry of an index whose entries fit on its
// root page: the entry then points at another row. The pages stay well formed, so only a check
// that compares the index with its table finds it.
bool flipRowIdInIndex(const QString &path, const QString &index);

} // namespace PageDamage
