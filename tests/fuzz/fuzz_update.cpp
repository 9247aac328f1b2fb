// The update envelope and manifest reader over arbitrary response bodies: strict
// UTF-8 and JSON, the envelope's checks before any signature work, and the manifest's
// type, address and version rules (read as if its signature had verified).
#include "update/updatemanifest.h"

#include <cstddef>
#include <cstdint>

namespace {

UpdateConfig config(UpdatePlatform platform)
{
    UpdateConfig c;
    c.context = QStringLiteral("nuralin-fuzz");
    c.signingKeys = {QByteArray(32, '\x01'), QByteArray(32, '\x02')};
    c.siteHost = QStringLiteral("updates.example");
    c.serviceHost = QStringLiteral("api.example");
    c.downloadHost = QStringLiteral("downloads.example");
    c.currentVersion = QStringLiteral("1.0.0+1");
    c.platform = platform;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedDocument decoded = decodeJsonDocument(bytes);
    if (decoded.failure)
        return 0;
    const UpdateConfig onLinux = config(UpdatePlatform::Linux);
    const EnvelopeResult envelope = verifySignedEnvelope(decoded.value, onLinux.context, onLinux.signingKeys);
    if (envelope.manifest)
        __builtin_trap(); // no input can carry a signature by these made-up keys
    if (!decoded.value.isObject())
        return 0;
    for (UpdatePlatform platform : {UpdatePlatform::Linux, UpdatePlatform::Windows}) {
        const ManifestResult result = readUpdateManifest({decoded.value.toObject(), decoded.nonIntegers}, config(platform));
        if (result.outcome == ManifestResult::Outcome::newer && !isSafeVersionText(result.update.version))
            __builtin_trap(); // a version that reaches a file name is always safe
    }
    return 0;
}
