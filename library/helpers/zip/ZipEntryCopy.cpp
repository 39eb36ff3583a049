/*
 * Copies an open entry's stream into a target and ends both.
 */
#include "ZipEntryCopy.h"

#include "library/helpers/StreamHelper.h"

namespace OrvHelper::ZipHelper {

bool CopyEntryContent(platform::Stream& entryStream, platform::Stream& target, int bufferSize,
                      std::stop_token cancellationToken)
{
    StreamHelper::CopyToStream(entryStream, target, bufferSize, true, cancellationToken);
    target.finish();
    // A cancel arriving after the last byte still counts, so false can come with a complete
    // target.
    if (cancellationToken.stop_requested()) {
        entryStream.close();
        return false;
    }
    entryStream.finish();
    return true;
}

} // namespace OrvHelper::ZipHelper
