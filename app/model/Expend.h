#pragma once

#include "ExpendModel.h"

// A spending item: description, constant (as opposed to variable) and hidden marks.
class Expend : public ExpendModel
{
    Q_OBJECT
    Q_PROPERTY(QString descriptionString READ descriptionString WRITE setDescriptionString)
    Q_PROPERTY(bool isConstant READ isConstant WRITE setIsConstant)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)

public:
    Q_INVOKABLE Expend();

    QString descriptionString() const { return m_descriptionString; }
    void setDescriptionString(const QString &value) { m_descriptionString = value; }
    bool isConstant() const { return m_isConstant; }
    void setIsConstant(bool value) { m_isConstant = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }

    // "name", "parentID", "description", "constant", "hidden", "selected"; others empty.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_descriptionString;
    bool m_isConstant = true;
    bool m_isHidden = false;
};
