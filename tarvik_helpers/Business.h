#pragma once

#include <QString>

// One entry of the project chooser's list: the name a project is known by and the path of its
// database file. Not a stored record.
class Business
{
public:
    Business(const QString &name, const QString &url);
    virtual ~Business() = default;

    QString name() const { return m_name; }
    QString url() const { return m_url; }

    // "name" gives the name, "url" the path (exact, case-sensitive); anything else the empty text.
    virtual QString valueForIdentifier(const QString &identifier) const;

private:
    QString m_name;
    QString m_url;
};
