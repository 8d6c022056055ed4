// Fuzzes settings-file reading: any bytes as the game's settings file, then a save into it.
#include "fuzzinput.h"
#include "platform/inisettingsstore.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {
const QString app = QStringLiteral("vmztkvpuzzle");

QString read(const IniSettingsStore& store, const char* section, const char* key)
{
    return store.read(app, QLatin1String(section), QLatin1String(key), QStringLiteral("<missing>"));
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string valueBytes = input.ConsumeRandomLengthString(64);
    const std::vector<std::uint8_t> fileBytes = input.ConsumeRemainingBytes<std::uint8_t>();
    inputFile(fileBytes.data(), fileBytes.size(), app + QLatin1Char('/') + app + QStringLiteral(".ini"));

    IniSettingsStore store(scratchFolder());
    const QString otherBefore = read(store, "Sounds", "finish");
    read(store, "Options", "Musicon");
    read(store, "Options", "Soundoff");

    // A save keeps its value exactly and leaves every other value as it was.
    const QString value = QString::fromUtf8(valueBytes.data(), qsizetype(valueBytes.size()));
    store.write(app, QStringLiteral("Options"), QStringLiteral("lastpicture"), value);
    if (read(store, "options", "LASTPICTURE") != value || read(store, "Sounds", "finish") != otherBefore)
        __builtin_trap();
    return 0;
}
