#pragma once

#include "Measurement.h"

#include <QHash>

#include <memory>
#include <vector>

// The project's units as one read found them, by id, never changed afterwards. Products read
// without their relations take their unit and pack from it, each making its own copy only when
// first asked, so a catalog load makes no unit records for its thousands of products.
class MeasurementSet
{
public:
    // Copies of `units`: later changes to them do not reach the set.
    static std::shared_ptr<const MeasurementSet>
    copiedFrom(const std::vector<std::unique_ptr<Measurement>> &units);

    // The first unit with that id; nullptr when none.
    const Measurement *find(qint64 id) const { return m_byID.value(id); }

private:
    std::vector<std::unique_ptr<Measurement>> m_units;
    QHash<qint64, const Measurement *> m_byID;
};
