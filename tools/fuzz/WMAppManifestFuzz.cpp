// "WMAppManifest.xml" of a legacy package on hostile content.
#include "ManifestFuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::readManifest(QStringLiteral("WMAppManifest.xml"), data, size, platform::Manifests::readLegacyPackage);
    return 0;
}
