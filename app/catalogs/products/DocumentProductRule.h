#pragma once

#include <DocType.h>

#include <QCoreApplication>
#include <QString>

#include <optional>

// What a product document's kind lets its product list show: whether products without stock
// go, which kind of product (tangible or intangible) stays, whether the amounts are those of the
// document's warehouse or of all of them, whether the list's add button is switched off and which
// caption the list gets.
class DocumentProductRule
{
    Q_DECLARE_TR_FUNCTIONS(DocumentProductRule)

public:
    enum class Caption { Unchanged, Warehouse, Intangibles };

    static DocumentProductRule forKind(DocType kind);

    bool stockFilter() const { return m_stockFilter; }
    // Absent: no kind filter; true keeps intangibles only, false tangibles only.
    std::optional<bool> intangibleFilter() const { return m_intangible; }
    // A kind with no warehouse shows what every warehouse holds: stock of a product it takes is
    // what an older file may hold, and what refuses the row.
    bool showsAllWarehouses() const { return m_allWarehouses; }
    bool disablesAddButton() const { return m_disablesAddButton; }
    Caption caption() const { return m_caption; }
    // The caption for a list on `warehouseName`; nothing when the caption stays as it is.
    std::optional<QString> captionText(const QString &warehouseName) const;

private:
    DocumentProductRule(bool stockFilter, std::optional<bool> intangible, bool disablesAddButton,
                        Caption caption, bool allWarehouses = false);

    bool m_stockFilter = false;
    std::optional<bool> m_intangible;
    bool m_disablesAddButton = false;
    bool m_allWarehouses = false;
    Caption m_caption = Caption::Unchanged;
};
