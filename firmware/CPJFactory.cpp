/*
 * Gives each named event an implementation of its own to keep.
 */
#include "CPJFactory.h"

#include "CPortableEventImp.h"

std::unique_ptr<CPJEvent> CPJFactory::createEvent(const QString &name)
{
    return std::make_unique<CPJEvent>(name, std::make_unique<CPortableEventImp>());
}
