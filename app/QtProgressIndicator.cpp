// ProgressBar1 as the progress indicator.
#include "app/QtProgressIndicator.h"

#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>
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
    // QProgressBar shows an endless busy animation when its range is empty (an empty firmware
    // file gives 0..0); an empty range is shown as an empty bar instead.
    const std::array<int, 3> shown =
        m_max > m_min ? std::array{m_min, m_max, m_position} : std::array{0, 1, 0};
    const std::array before{m_bar.minimum(), m_bar.maximum(), m_bar.value()};
    // QProgressBar::setValue repaints the whole bar at once when it visibly moves, and
    // setUpdatesEnabled(true) would schedule a repaint of the whole bar too. With the bar's
    // WA_UpdatesDisabled attribute itself set around the two calls and restored, only the
    // stretch where the end of the fill moved is repainted, with the rest of the window: a
    // style's bar is costly to draw across its width (Fusion's gradient, antialiased).
    const bool updatesHeld = m_bar.testAttribute(Qt::WA_UpdatesDisabled);
    m_bar.setAttribute(Qt::WA_UpdatesDisabled, true);
    m_bar.setRange(shown[0], shown[1]);
    m_bar.setValue(shown[2]);
    m_bar.setAttribute(Qt::WA_UpdatesDisabled, updatesHeld);
    if (!updatesHeld && before != std::array{m_bar.minimum(), m_bar.maximum(), m_bar.value()}) {
        m_bar.update(ChangedArea(before));
    }
}

QRect QtProgressIndicator::ChangedArea(const std::array<int, 3>& before) const {
    const bool sameRange = before[0] == m_bar.minimum() && before[1] == m_bar.maximum();
    if (!sameRange || before[2] < before[0] || m_bar.orientation() != Qt::Horizontal ||
        m_bar.invertedAppearance() || m_bar.isRightToLeft()) {
        return m_bar.rect();
    }
    QStyleOptionProgressBar option;
    option.initFrom(&m_bar);
    option.minimum = m_bar.minimum();
    option.maximum = m_bar.maximum();
    option.progress = m_bar.value();
    option.state |= QStyle::State_Horizontal;
    const QRect contents =
        m_bar.style()->subElementRect(QStyle::SE_ProgressBarContents, &option, &m_bar);
    const auto endOfFill = [&](int value) {
        const qint64 span = qint64(m_bar.maximum()) - m_bar.minimum();
        return contents.left() +
               static_cast<int>((qint64(value) - m_bar.minimum()) * contents.width() / span);
    };
    // Styles draw the end of the fill with a rounded edge, a shadow or whole chunks: a chunk's
    // width on either side covers them.
    const int margin =
        std::max(4, m_bar.style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &option, &m_bar));
    const int from = std::min(endOfFill(before[2]), endOfFill(m_bar.value())) - margin;
    const int to = std::max(endOfFill(before[2]), endOfFill(m_bar.value())) + margin;
    return QRect(from, 0, to - from + 1, m_bar.height()) & m_bar.rect();
}

}  // namespace app
