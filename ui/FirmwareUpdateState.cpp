/*
 * Derives what the update popup shows from the updater's reports and the popup's own opening and
 * closing. Reports are stored whenever they come, but choose a state only while m_opened is set.
 * The order is therefore aboutToShow(), then shown(), then reports that take effect. The other
 * properties are computed from the stored fields, and a single signal covers them all.
 */
#include "FirmwareUpdateState.h"

namespace {

// Status texts are matched by exact comparison, so these must equal the updater's wording to the
// letter.
const QString kAlreadyUpdated = QStringLiteral("Already updated.");
const QString kCompleted = QStringLiteral("Completed.");
const QString kFailed = QStringLiteral("Update failed. Please check the connection.");

} // namespace

const QString FirmwareUpdateState::kUnknown = QStringLiteral("unknownUpdatable");
const QString FirmwareUpdateState::kUpdatable = QStringLiteral("updatable");
const QString FirmwareUpdateState::kNothingToDo = QStringLiteral("isNotHaveToUpdate");

FirmwareUpdateState::FirmwareUpdateState(QObject *parent) : QObject(parent) {}

void FirmwareUpdateState::setModifierPressed(bool pressed)
{
    if (m_modifier == pressed)
        return;
    m_modifier = pressed;
    emit changed();
}

void FirmwareUpdateState::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    m_updating = updating;
    emit changed();
}

QString FirmwareUpdateState::statusText() const
{
    // Forced, "nothing newer" is no news.
    return m_modifier && m_status == kAlreadyUpdated ? QString() : m_status;
}

bool FirmwareUpdateState::errorStatus() const
{
    // An empty status is no error, so shown() stays in kUnknown until something is reported.
    return !m_status.isEmpty() && m_status != kAlreadyUpdated && m_status != kCompleted;
}

bool FirmwareUpdateState::updateFailed() const
{
    return m_status == kFailed;
}

bool FirmwareUpdateState::indeterminate() const
{
    return m_status == QLatin1String("Starting...") || m_status == QLatin1String("Rebooting...");
}

void FirmwareUpdateState::aboutToShow()
{
    m_opened = false;
    setState(kUnknown);
    emit changed();
}

void FirmwareUpdateState::shown()
{
    m_opened = true;
    setState(errorStatus() ? kNothingToDo : kUnknown);
    emit changed();
}

void FirmwareUpdateState::aboutToHide()
{
    m_modifier = false;
    m_opened = false;
    emit changed();
}

void FirmwareUpdateState::setStatus(const QString &status)
{
    m_status = status;
    // Completion ends the force choice, after which startEnabled depends on the available flag
    // alone.
    if (status == kCompleted)
        m_modifier = false;
    // A check that failed after the popup showed (no unit answered) leaves nothing to press but
    // OK; a failed update keeps START, so that it can be tried again.
    if (m_opened && m_state == kUnknown && errorStatus())
        setState(kNothingToDo);
    emit changed();
}

void FirmwareUpdateState::setUpdateAvailable(bool available)
{
    m_available = available;
    // The force choice is read here, at the time of the report. Changing it later affects
    // startEnabled at once, but the state only at the next report.
    if (m_opened)
        setState(m_modifier || available ? kUpdatable : kNothingToDo);
    emit changed();
}

void FirmwareUpdateState::checkAgain()
{
    // As at opening: what the new updater reports before shown() decides nothing.
    m_status.clear();
    m_available = false;
    m_opened = false;
    setState(kUnknown);
    emit changed();
}

// Emits nothing itself: callers emit changed() once their fields are all set, so bindings do not
// read a half-updated mix.
void FirmwareUpdateState::setState(const QString &state)
{
    m_state = state;
}
