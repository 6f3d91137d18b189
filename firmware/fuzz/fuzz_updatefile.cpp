// Random bytes as an update file: loading must refuse anything whose sizes do not add up without
// reading outside the bytes, and whatever areas it built must be safe to walk.

#include "UFAreaData.h"
#include "UFData.h"
#include "UFSector.h"
#include "UpdateFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    UpdateFile file;
    file.loadBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const UFAreaData *area : file.data()->areas()) {
        (void)area->checksum();
        (void)area->blockCount();
        for (const UFSector *sector : area->sectors())
            (void)sector->data().size();
    }
    file.clear();
    return 0;
}
