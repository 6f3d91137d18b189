/*
 * Packs five flags into a bit mask; mic and monitor set give 1 | 8 = 9.
 */
#include "DirtyCategories.h"

DirtyCategories::DirtyCategories(QObject *parent) : QObject(parent) {}

int DirtyCategories::category(int mic, int micFx, int gameFx, int monitor, int streaming)
{
    return (mic != 0 ? 1 : 0) | (micFx != 0 ? 2 : 0) | (gameFx != 0 ? 4 : 0) | (monitor != 0 ? 8 : 0)
           | (streaming != 0 ? 16 : 0);
}
