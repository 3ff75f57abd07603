#pragma once

#include <DocType.h>

#include <QIcon>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One node of the section outline: a section head ("header") or a section under it ("item").
// A head owns its sections; a section points back to its head without owning it.
class MainMenuItem
{
public:
    MainMenuItem(DocType type, const QString &title, const QString &identifier, const QIcon &icon);
    MainMenuItem(DocType type, const QString &title, const QString &identifier,
                 const std::optional<QString> &subtype);

    QString title() const { return m_title; }
    QString identifier() const { return m_identifier; }
    DocType type() const { return m_type; }
    QIcon icon() const { return m_icon; }
    QString subtype() const { return m_subtype; }
    void setSubtype(const QString &subtype) { m_subtype = subtype; }

    const std::vector<std::unique_ptr<MainMenuItem>> &children() const { return m_children; }
    MainMenuItem *parent() const { return m_parent; }
    bool hasChildren() const { return !m_children.empty(); }
    bool hasIcon() const { return !m_icon.isNull(); }

    // Appends one node at the end of the children and adopts it.
    void insertChildren(std::unique_ptr<MainMenuItem> child);
    // The place among its head's sections; 0 for a head.
    int row() const;

private:
    QString m_title;
    QString m_identifier;
    DocType m_type;
    QIcon m_icon;
    std::vector<std::unique_ptr<MainMenuItem>> m_children;
    QString m_subtype = QStringLiteral("other");
    MainMenuItem *m_parent = nullptr;
};
