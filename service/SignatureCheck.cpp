#include "SignatureCheck.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QTimeZone>

#include <algorithm>

namespace {

constexpr qint64 secondsPerHour = 3600;

qint64 positiveModulo(qint64 value, qint64 modulus)
{
    const qint64 rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

int residueOfOffset(int offsetSeconds)
{
    return int(positiveModulo(-qint64(offsetSeconds), secondsPerHour));
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

SignatureCheck::SignatureCheck(const QByteArray &appKey, const QList<int> &hourStartResidues)
    : m_appKey(appKey), m_residues(hourStartResidues)
{
    if (m_residues.isEmpty())
        m_residues.append(0);
}

QList<int> SignatureCheck::hourStartResiduesInUse(const QDateTime &now)
{
    QList<int> residues{0};
    const auto addOffset = [&residues](int offset) {
        const int residue = residueOfOffset(offset);
        if (!residues.contains(residue))
            residues.append(residue);
    };
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        const QTimeZone zone(id);
        if (!zone.isValid())
            continue;
        addOffset(zone.offsetFromUtc(now));
        addOffset(zone.standardTimeOffset(now));
        addOffset(zone.daylightTimeOffset(now) + zone.standardTimeOffset(now));
    }
    std::sort(residues.begin(), residues.end());
    return residues;
}

QList<qint64> SignatureCheck::candidateHourKeys(qint64 now) const
{
    QList<qint64> keys;
    for (const int residue : m_residues) {
        const qint64 hourStart = now - positiveModulo(now - residue, secondsPerHour);
        keys << hourStart << hourStart - secondsPerHour;
    }
    return keys;
}

bool SignatureCheck::accepts(const QByteArray &signature, qint64 nowSecondsSince1970) const
{
    bool accepted = false;
    for (const qint64 hourKey : candidateHourKeys(nowSecondsSince1970)) {
        const QByteArray expected = QMessageAuthenticationCode::hash(m_appKey, QByteArray::number(hourKey),
                                                                     QCryptographicHash::Sha256)
                                        .toHex();
        accepted |= sameBytes(signature, expected);
    }
    return accepted;
}
