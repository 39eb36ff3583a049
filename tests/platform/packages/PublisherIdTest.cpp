#include "platform/packages/PackageId.h"

#include <gtest/gtest.h>

using platform::publisherId;

// Expected values worked out independently:
//   import hashlib
//   def pid(p):
//       v = int.from_bytes(hashlib.sha256(p.encode('utf-16-le')).digest()[:8], 'big') << 1
//       return ''.join('0123456789abcdefghjkmnpqrstvwxyz'[(v >> (60 - 5 * i)) & 31] for i in range(13))
TEST(PublisherId, MatchesTheHashOfThePublisherInUtf16)
{
    EXPECT_EQ(publisherId(QStringLiteral("CN=Orvane Labs")), QStringLiteral("19dac5m78p6ew"));
    // Characters beyond Latin-1 show that both bytes of each UTF-16 unit go into the hash.
    EXPECT_EQ(publisherId(QStringLiteral("CN=Зелёный Лес, O=Тихая Гавань")), QStringLiteral("fq9zevf14exqa"));
    EXPECT_EQ(publisherId(QStringLiteral("CN=星読み工房")), QStringLiteral("rfswaj2gkbsdw"));
    EXPECT_EQ(publisherId(QString()), QStringLiteral("werc8gmrzge18"));
}
