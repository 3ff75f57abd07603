#pragma once

#include <QVariant>

// Turns an absent value into the empty text for a form binding and passes every other value
// through unchanged (a number stays a number). No reverse transformation.
class ToStringTransformer
{
public:
    virtual ~ToStringTransformer() = default;
    virtual QVariant transformedValue(const QVariant &value) const;
};
