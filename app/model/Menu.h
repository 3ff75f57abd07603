#pragma once

#include "TableModel.h"

// One row of the section outline. Its id is the raw value of its DocType; `parentID` (column
// "parent_id") is the id of its section head, 0 for a head.
class Menu : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(qint64 parentID READ parentID WRITE setParentID)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)

public:
    Q_INVOKABLE Menu();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 parentID() const { return m_parentID; }
    void setParentID(qint64 value) { m_parentID = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }

private:
    QString m_name;
    qint64 m_parentID = 0;
    bool m_isHidden = false;
};
