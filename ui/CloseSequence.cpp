/*
 * Picks the step for a close request by testing conditions in a fixed order: the first that holds
 * wins, so unsaved edits come before the mute question.
 */
#include "CloseSequence.h"

CloseSequence::CloseSequence(QObject *parent) : QObject(parent) {}

CloseSequence::Step CloseSequence::decide(bool closed, bool checkSetting, bool blocked, bool editScreenOpen,
                                          bool unsaved, bool pcMuted, bool notNextPcMute)
{
    if (closed)
        return Accept;
    if (checkSetting && blocked)
        return Refuse;
    if (checkSetting && editScreenOpen)
        return CloseEditScreen;
    if (unsaved)
        return AskExit;
    if (pcMuted && !notNextPcMute)
        return AskPcMute;
    return Finish;
}
