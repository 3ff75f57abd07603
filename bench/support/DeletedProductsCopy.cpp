#include "DeletedProductsCopy.h"

#include <KeptProductCost.h>
#include <ProjectIndexes.h>

#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>

Connector *DeletedProductsCopy::beside(Connector &source)
{
    static std::map<const Connector *, std::unique_ptr<DeletedProductsCopy>> copies;
    std::unique_ptr<DeletedProductsCopy> &copy = copies[&source];
    if (!copy)
        copy = std::make_unique<DeletedProductsCopy>(source);
    return copy->m_made ? &copy->m_connector : nullptr;
}

DeletedProductsCopy::DeletedProductsCopy(Connector &source) : m_made(make(source))
{
    if (!m_made)
        std::fprintf(stderr, "cannot make %s with %d products deleted\n", qPrintable(m_path),
                     deletedProducts);
}

DeletedProductsCopy::~DeletedProductsCopy()
{
    m_connector.close();
    if (!m_path.isEmpty())
        Connector::removeProjectFile(m_path);
}

bool DeletedProductsCopy::make(Connector &source)
{
    const QString sourcePath = QString::fromUtf8(sqlite3_db_filename(source.getDB(), "main"));
    m_path = sourcePath + QStringLiteral("-deleted-products");
    Connector::removeProjectFile(m_path);
    m_connector.setOpeningStatements(ProjectIndexes::statements() << KeptProductCost::statement());
    if (!QFile::copy(sourcePath, m_path) || !m_connector.checkDB(m_path))
        return false;
    const QByteArray deletion =
        QStringLiteral("DELETE FROM product WHERE id IN (SELECT product_id FROM stock_row "
                       "WHERE amount+amount_reserved<>0 GROUP BY product_id "
                       "ORDER BY product_id LIMIT %1)")
            .arg(deletedProducts)
            .toUtf8();
    sqlite3 *other = nullptr;
    const bool deleted = sqlite3_open(m_path.toUtf8().constData(), &other) == SQLITE_OK &&
                         sqlite3_exec(other, deletion.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                         sqlite3_changes(other) == deletedProducts;
    sqlite3_close(other);
    return deleted;
}
