#pragma once

#include <QString>

#include <cstdint>

// The hash kinds an HMAC can be made with. Only SHA256 signs requests; the others complete
// the set.
enum class HMACAlgorithm { MD5, SHA1, SHA224, SHA256, SHA384, SHA512 };

// The algorithm id the platform's HMAC interface gives the kind.
std::uint32_t commonCryptoAlgorithm(HMACAlgorithm algorithm);

// The digest length in bytes.
int digestLength(HMACAlgorithm algorithm);

// HMAC of the message's UTF-8 bytes under the key's UTF-8 bytes, as lowercase hexadecimal
// (two digits a byte, 2 x digestLength characters).
QString hmacWithAlgorithm(const QString &message, HMACAlgorithm algorithm, const QString &key);
