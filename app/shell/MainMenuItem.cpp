#include "MainMenuItem.h"

MainMenuItem::MainMenuItem(DocType type, const QString &title, const QString &identifier, const QIcon &icon)
    : m_title(title), m_identifier(identifier), m_type(type), m_icon(icon)
{}

MainMenuItem::MainMenuItem(DocType type, const QString &title, const QString &identifier,
                           const std::optional<QString> &subtype)
    : MainMenuItem(type, title, identifier, QIcon())
{
    if (subtype)
        m_subtype = *subtype;
}

void MainMenuItem::insertChildren(std::unique_ptr<MainMenuItem> child)
{
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

int MainMenuItem::row() const
{
    if (!m_parent)
        return 0;
    const auto &siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}
