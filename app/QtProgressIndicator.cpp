// ProgressBar1 as the progress indicator.
#include "app/QtProgressIndicator.h"

#include <QProgressBar>
#include <algorithm>
#include <array>

namespace app {

QtProgressIndicator::QtProgressIndicator(QProgressBar& bar) : m_bar(bar) {
    Show();
}

void QtProgressIndicator::Start(int total) {
    // Position 0, then Min 0, then Max: Position ends at 0 whatever the range was.
    m_min = 0;
    m_max = total;
    m_position = 0;
    Show();
}

void QtProgressIndicator::Advance() {
    SetPosition(m_position + 1);
    Show();
}

void QtProgressIndicator::Finish() {
    SetPosition(0);
    Show();
}

void QtProgressIndicator::HoldDisplay() {
    m_held = true;
    m_shown = {m_min, m_max, m_position};
}

void QtProgressIndicator::ShowHeld() {
    m_held = false;
    if (m_shown != std::array{m_min, m_max, m_position}) Show();
}

void QtProgressIndicator::SetPosition(int value) {
    m_position = m_max >= m_min ? std::clamp(value, m_min, m_max) : m_min;
}

void QtProgressIndicator::Show() {
    if (m_held) return;
    // QProgressBar::setValue repaints at once when the bar visibly moves; with updates held the
    // change is only scheduled, and drawn with the rest of the window.
    const bool updates = m_bar.updatesEnabled();
    m_bar.setUpdatesEnabled(false);
    // QProgressBar shows an endless busy animation when its range is empty (an empty firmware
    // file gives 0..0); an empty range is shown as an empty bar instead.
    if (m_max > m_min) {
        m_bar.setRange(m_min, m_max);
        m_bar.setValue(m_position);
    } else {
        m_bar.setRange(0, 1);
        m_bar.setValue(0);
    }
    m_bar.setUpdatesEnabled(updates);
}

}  // namespace app
