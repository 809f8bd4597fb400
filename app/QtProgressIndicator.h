// The progress indicator port on the window's ProgressBar1.
#pragma once

#include <array>

#include "ports/ProgressIndicator.h"

class QProgressBar;
class QRect;

namespace app {

// Keeps ProgressBar1's Min, Max and Position as the transfers move them and shows them on the
// bar. Start(n) sets Position 0, then Min 0, then Max n; Advance() writes Position + 1; Finish()
// writes Position 0. Position is held within Min..Max as a native progress bar holds it (Min
// when the range is reversed). Use it on the bar's thread only. A change schedules a repaint;
// it is drawn when the window's thread next handles its events (never at once, as
// QProgressBar::setValue would), and only where the bar's look changed.
class QtProgressIndicator final : public ports::ProgressIndicator {
  public:
    explicit QtProgressIndicator(QProgressBar& bar);

    void Start(int total) override;
    void Advance() override;
    void Finish() override;

    int Position() const { return m_position; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }

    // From HoldDisplay() to ShowHeld() the calls above change the numbers only; ShowHeld() then
    // shows where they ended, once: for a run of calls whose steps between need not be seen.
    void HoldDisplay();
    void ShowHeld();

  private:
    void SetPosition(int value);
    void Show();
    // The part of the bar that must be drawn again now that it shows its present range and
    // value instead of `before` (Min, Max, value): the whole bar, or around the end of the fill
    // when only the value moved.
    QRect ChangedArea(const std::array<int, 3>& before) const;

    QProgressBar& m_bar;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    bool m_held = false;
    std::array<int, 3> m_shown{};  // Min, Max and Position when the display was held
};

}  // namespace app
