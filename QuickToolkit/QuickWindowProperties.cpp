/*
 * Switches the watched window and forwards its move and resize signals as one geometryChanged.
 */
#include "QuickWindowProperties.h"

namespace QuickToolkit {

void QuickWindowProperties::setTarget(QQuickWindow *target)
{
    if (target == m_target)
        return;
    // Without this, the previous window would go on reporting its moves as if it were still the
    // target.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (target) {
        connect(target, &QWindow::xChanged, this, &QuickWindowProperties::geometryChanged);
        connect(target, &QWindow::yChanged, this, &QuickWindowProperties::geometryChanged);
        connect(target, &QWindow::widthChanged, this, &QuickWindowProperties::geometryChanged);
        connect(target, &QWindow::heightChanged, this, &QuickWindowProperties::geometryChanged);
    }
    emit targetChanged();
}

} // namespace QuickToolkit
