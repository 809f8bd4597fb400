// The progress indicator port on the window's ProgressBar1.
#pragma once

#include "ports/ProgressIndicator.h"

class QProgressBar;

namespace app {

// Keeps Min, Max and Position as the transfers set them, Position held within Min..Max as a
// native progress bar holds it, and shows them on the bar. Every change lets the window repaint
// before returning (user input stays queued).
class QtProgressIndicator final : public ports::ProgressIndicator {
  public:
    explicit QtProgressIndicator(QProgressBar& bar);

    int Position() const override { return m_position; }
    void SetPosition(int position) override;
    void SetMin(int min) override;
    void SetMax(int max) override;

    int Min() const { return m_min; }
    int Max() const { return m_max; }

  private:
    void Show();

    QProgressBar& m_bar;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};

}  // namespace app
