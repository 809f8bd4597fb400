// ProgressBar1 as the progress indicator.
#include "app/QtProgressIndicator.h"

#include <QProgressBar>

namespace app {

QtProgressIndicator::QtProgressIndicator(QProgressBar& bar) : m_bar(bar) {
    Show();
}

void QtProgressIndicator::SetPosition(int position) {
    m_state.SetPosition(position);
    Show();
}

void QtProgressIndicator::SetMin(int min) {
    m_state.SetMin(min);
    Show();
}

void QtProgressIndicator::SetMax(int max) {
    m_state.SetMax(max);
    Show();
}

void QtProgressIndicator::SetState(const ProgressState& state) {
    m_state = state;
    Show();
}

void QtProgressIndicator::Show() {
    // QProgressBar::setValue repaints at once when the bar visibly moves; with updates held the
    // change is only scheduled, and drawn with the rest of the window.
    const bool updates = m_bar.updatesEnabled();
    m_bar.setUpdatesEnabled(false);
    // QProgressBar shows an endless busy animation when its range is empty (an empty firmware
    // file gives 0..0); an empty range is shown as an empty bar instead.
    if (m_state.max > m_state.min) {
        m_bar.setRange(m_state.min, m_state.max);
        m_bar.setValue(m_state.position);
    } else {
        m_bar.setRange(0, 1);
        m_bar.setValue(0);
    }
    m_bar.setUpdatesEnabled(updates);
}

}  // namespace app
