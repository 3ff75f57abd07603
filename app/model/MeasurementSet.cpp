#include "MeasurementSet.h"

#include "RecordCopy.h"

std::shared_ptr<const MeasurementSet>
MeasurementSet::copiedFrom(const std::vector<std::unique_ptr<Measurement>> &units)
{
    auto set = std::make_shared<MeasurementSet>();
    set->m_units.reserve(units.size());
    for (const auto &unit : units) {
        set->m_units.push_back(RecordCopy::copyOf(*unit));
        if (!set->m_byID.contains(unit->id()))
            set->m_byID.insert(unit->id(), set->m_units.back().get());
    }
    return set;
}
