#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

// Recognises the application by the signature of its requests: HMAC-SHA256 of the application
// key, keyed by the start of the client's local hour in whole seconds since 1970. A local hour
// starts a whole number of quarter hours past a UTC hour, depending on the client's zone, so the
// service tries the hour starts of every zone offset in use, this hour and the one before.
class SignatureCheck
{
public:
    SignatureCheck(const QByteArray &appKey, const QList<int> &hourStartResidues);

    // The seconds past a UTC hour at which a local hour starts in some zone the system knows,
    // taken from each zone's current, standard and daylight offsets.
    static QList<int> hourStartResiduesInUse(const QDateTime &now = QDateTime::currentDateTimeUtc());

    bool accepts(const QByteArray &signature, qint64 nowSecondsSince1970) const;

private:
    QList<qint64> candidateHourKeys(qint64 now) const;

    QByteArray m_appKey;
    QList<int> m_residues;
};
