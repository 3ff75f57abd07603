#include "HMACAlgorithm.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace {

struct AlgorithmFacts
{
    std::uint32_t commonCryptoId;
    int digestLength;
    QCryptographicHash::Algorithm hash;
};

AlgorithmFacts factsOf(HMACAlgorithm algorithm)
{
    switch (algorithm) {
    case HMACAlgorithm::MD5:
        return {1, 16, QCryptographicHash::Md5};
    case HMACAlgorithm::SHA1:
        return {0, 20, QCryptographicHash::Sha1};
    case HMACAlgorithm::SHA224:
        return {5, 28, QCryptographicHash::Sha224};
    case HMACAlgorithm::SHA256:
        return {2, 32, QCryptographicHash::Sha256};
    case HMACAlgorithm::SHA384:
        return {3, 48, QCryptographicHash::Sha384};
    case HMACAlgorithm::SHA512:
        return {4, 64, QCryptographicHash::Sha512};
    }
    return {2, 32, QCryptographicHash::Sha256};
}

} // namespace

std::uint32_t commonCryptoAlgorithm(HMACAlgorithm algorithm)
{
    return factsOf(algorithm).commonCryptoId;
}

int digestLength(HMACAlgorithm algorithm)
{
    return factsOf(algorithm).digestLength;
}

QString hmacWithAlgorithm(const QString &message, HMACAlgorithm algorithm, const QString &key)
{
    const QByteArray digest =
        QMessageAuthenticationCode::hash(message.toUtf8(), key.toUtf8(), factsOf(algorithm).hash);
    return QString::fromLatin1(digest.toHex());
}
