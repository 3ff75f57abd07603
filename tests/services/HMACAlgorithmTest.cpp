#include "HMACAlgorithm.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct HmacCase
{
    HMACAlgorithm algorithm;
    std::uint32_t commonCryptoId;
    int digestLength;
    const char *digest; // of "what do ya want for nothing?" under "Jefe"
};

const HmacCase hmacCases[] = {
    {HMACAlgorithm::MD5, 1, 16, "750c783e6ab0b503eaa86e310a5db738"},
    {HMACAlgorithm::SHA1, 0, 20, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
    {HMACAlgorithm::SHA224, 5, 28, "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44"},
    {HMACAlgorithm::SHA256, 2, 32, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    {HMACAlgorithm::SHA384, 3, 48,
     "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649"},
    {HMACAlgorithm::SHA512, 4, 64,
     "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdca"
     "eab1a34d4a6b4b636e070a38bce737"},
};

} // namespace

TEST(HMACAlgorithm, EveryKindGivesItsIdLengthAndKnownDigest)
{
    const QRegularExpression lowercaseHex(QStringLiteral("^[0-9a-f]+$"));
    for (const HmacCase &c : hmacCases) {
        SCOPED_TRACE(c.digest);
        EXPECT_EQ(commonCryptoAlgorithm(c.algorithm), c.commonCryptoId);
        EXPECT_EQ(digestLength(c.algorithm), c.digestLength);
        const QString digest = hmacWithAlgorithm(QStringLiteral("what do ya want for nothing?"), c.algorithm,
                                                 QStringLiteral("Jefe"));
        EXPECT_EQ(digest, QString::fromLatin1(c.digest));
        EXPECT_EQ(digest.size(), 2 * c.digestLength);
        EXPECT_TRUE(lowercaseHex.match(digest).hasMatch());
    }
}

TEST(HMACAlgorithm, HashesUtf8BytesAndEmptyTexts)
{
    // Byte counts, not character counts: both texts hold characters of two UTF-8 bytes.
    EXPECT_EQ(hmacWithAlgorithm(QStringLiteral("Grüße"), HMACAlgorithm::SHA256, QStringLiteral("ключ")),
              QStringLiteral("cd933c4c6135a875d6a57305b06535f9fd87e14f84863be70d97f3b3532d4496"));
    EXPECT_EQ(hmacWithAlgorithm(QString(), HMACAlgorithm::SHA256, QString()),
              QStringLiteral("b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"));
}
