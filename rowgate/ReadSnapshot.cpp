#include "ReadSnapshot.h"

#include "Connector.h"

ReadSnapshot::ReadSnapshot(Connector &connector)
    : m_connector(connector), m_serial(connector.beginReadSnapshot()),
      m_breaks(connector.readSnapshotBreaks()), m_readFailures(connector.readFailures())
{}

ReadSnapshot::~ReadSnapshot()
{
    if (m_serial != 0)
        m_connector.endReadSnapshot(m_serial);
}

bool ReadSnapshot::stayedWhole() const
{
    return m_connector.readSnapshotBreaks() == m_breaks;
}

bool ReadSnapshot::readFailed() const
{
    return m_connector.readFailures() != m_readFailures;
}
