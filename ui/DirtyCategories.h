#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The categories of unsaved edits, as the save and discard commands name them: one bit each
/// for mic (1), mic effect (2), game effect (4), monitor (8) and streaming (16).
class DirtyCategories : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DirtyCategories(QObject *parent = nullptr);

    /// The category of everything unsaved, from the five dirty flags (any non-zero flag counts).
    Q_INVOKABLE static int category(int mic, int micFx, int gameFx, int monitor, int streaming);
};
