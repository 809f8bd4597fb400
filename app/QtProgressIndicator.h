// The progress indicator port on the window's ProgressBar1.
#pragma once

#include "app/ProgressState.h"
#include "ports/ProgressIndicator.h"

class QProgressBar;

namespace app {

// Keeps Min, Max and Position as the transfers set them (ProgressState's rule) and shows them
// on the bar. Use it on the bar's thread only. A change schedules a repaint; it is drawn when
// the window's thread next handles its events (never at once, as QProgressBar::setValue would).
class QtProgressIndicator final : public ports::ProgressIndicator {
  public:
    explicit QtProgressIndicator(QProgressBar& bar);

    int Position() const override { return m_state.position; }
    void SetPosition(int position) override;
    void SetMin(int min) override;
    void SetMax(int max) override;

    int Min() const { return m_state.min; }
    int Max() const { return m_state.max; }
    const ProgressState& State() const { return m_state; }
    // Shows `state` as it stands: the end of a run of SetPosition/SetMin/SetMax calls whose
    // steps between need not be seen.
    void SetState(const ProgressState& state);

  private:
    void Show();

    QProgressBar& m_bar;
    ProgressState m_state;
};

}  // namespace app
