/*
 * Delegates the whole verdict to PresetEntries::isWholePreset, fixing the title and block kind it
 * must match.
 */
#include "GameFxPresetFile.h"

#include "PresetEntries.h"
#include "protocol/BlockCodec.h"

GameFxPresetFile::GameFxPresetFile(QObject *parent) : QObject(parent) {}

bool GameFxPresetFile::isGamePreset(const QString &path)
{
    return PresetEntries::isWholePreset(path, QStringLiteral("GAME EFFECT"), px::protocol::BlockKind::GameEffect);
}
