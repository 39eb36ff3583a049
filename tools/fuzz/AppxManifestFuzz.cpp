// "AppxManifest.xml" of a modern package on hostile content.
#include "ManifestFuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::readManifest(QStringLiteral("AppxManifest.xml"), data, size, platform::Manifests::readModernPackage);
    return 0;
}
