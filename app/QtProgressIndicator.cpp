// ProgressBar1 as the progress indicator.
#include "app/QtProgressIndicator.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>

namespace app {

QtProgressIndicator::QtProgressIndicator(QProgressBar& bar) : m_bar(bar) {
    Show();
}

void QtProgressIndicator::SetPosition(int position) {
    m_position = m_max >= m_min ? std::clamp(position, m_min, m_max) : m_min;
    Show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtProgressIndicator::SetMin(int min) {
    m_min = min;
    SetPosition(m_position);
}

void QtProgressIndicator::SetMax(int max) {
    m_max = max;
    SetPosition(m_position);
}

void QtProgressIndicator::Show() {
    // QProgressBar shows an endless busy animation when its range is empty (an empty firmware
    // file gives 0..0); an empty range is shown as an empty bar instead.
    if (m_max > m_min) {
        m_bar.setRange(m_min, m_max);
        m_bar.setValue(m_position);
    } else {
        m_bar.setRange(0, 1);
        m_bar.setValue(0);
    }
}

}  // namespace app
