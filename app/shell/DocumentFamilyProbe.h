#pragma once

#include <BaseView.h>

// An empty page that only names a document family: what the tab control compares with its open
// editors to find one of a given document.
class DocumentFamilyProbe : public BaseView
{
    Q_OBJECT

public:
    explicit DocumentFamilyProbe(DocType::Family family) : m_family(family) {}

    DocType::Family documentFamily() const override { return m_family; }

private:
    DocType::Family m_family;
};
