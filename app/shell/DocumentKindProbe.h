#pragma once

#include <BaseView.h>

// An empty page that only names a document kind ("Product", "Money", "Property"): what the
// tab control compares with its open editors to find one of a given document.
class DocumentKindProbe : public BaseView
{
    Q_OBJECT

public:
    explicit DocumentKindProbe(const QString &kind) : m_kind(kind) {}

    QString documentKind() const override { return m_kind; }

private:
    QString m_kind;
};
