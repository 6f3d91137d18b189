/*
 * Turns press, move and release events into either a scene turn or a click. A press records the
 * location under it and, over empty space, also the pointer's x and the current turn. Moves and
 * the release then compute the turn from that record.
 */
#include "BinauralPointer.h"

#include "BinauralLocations.h"

BinauralPointer::BinauralPointer(QObject *parent)
    : QObject(parent), m_turn(BinauralLocations::kRestingTurn)
{
}

void BinauralPointer::setTurn(double degrees)
{
    const double turn = BinauralLocations::normalizedTurn(degrees);
    if (turn == m_turn)
        return;
    m_turn = turn;
    emit turnChanged();
}

int BinauralPointer::cursorShape() const
{
    if (m_turning)
        return Qt::ClosedHandCursor;
    return m_overPoint ? Qt::ArrowCursor : Qt::OpenHandCursor;
}

void BinauralPointer::press(double x, int location)
{
    m_pressedLocation = location;
    if (location < 0) {
        m_startX = x;
        // Each move is measured from this pair, not from the previous move, so rounding does not
        // add up during a drag.
        m_startTurn = m_turn;
        setState(true, false);
    } else {
        setState(false, true);
    }
}

void BinauralPointer::move(double x, int location)
{
    if (m_turning) {
        setTurn(BinauralLocations::turnAfterDrag(m_startTurn, x - m_startX));
        return;
    }
    // While a point is held the arrow stays; otherwise it follows what is under the pointer.
    setState(false, m_pressedLocation >= 0 || location >= 0);
}

void BinauralPointer::release(double x, int location)
{
    if (m_turning)
        setTurn(BinauralLocations::turnAfterDrag(m_startTurn, x - m_startX));
    const int pressed = m_pressedLocation;
    // Reset before any signal goes out, so a slot that runs on stateChanged or clicked finds no
    // press held; the local copy still decides the click.
    m_pressedLocation = -1;
    setState(false, location >= 0);
    if (pressed >= 0 && pressed == location)
        emit clicked(location);
}

void BinauralPointer::cancel()
{
    // A turn in progress stays where it got to.
    m_pressedLocation = -1;
    setState(false, false);
}

void BinauralPointer::leave()
{
    if (!m_turning && m_pressedLocation < 0)
        setState(false, false);
}

void BinauralPointer::setState(bool turning, bool overPoint)
{
    if (turning == m_turning && overPoint == m_overPoint)
        return;
    m_turning = turning;
    m_overPoint = overPoint;
    emit stateChanged();
}
