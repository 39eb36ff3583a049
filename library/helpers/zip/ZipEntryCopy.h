#pragma once

#include "platform/FileStream.h"

#include <stop_token>

namespace OrvHelper::ZipHelper {

// Streams an entry's open content into target and finishes target. The entry's stream is finished
// when the copy read it whole, which tests its checksum, and closed unread when the token stopped the
// copy: a copy cut short has not reached the end, where the checksum is. True when the copy was whole.
bool CopyEntryContent(platform::Stream& entryStream, platform::Stream& target, int bufferSize,
                      std::stop_token cancellationToken);

} // namespace OrvHelper::ZipHelper
