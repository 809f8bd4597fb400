// A limit on how many characters the user can type into a line edit.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace app {

// Refuses an edit by the user that would leave the field longer than `maxLength` characters and
// longer than the text it replaces. Unlike QLineEdit::setMaxLength it never cuts text that the
// program sets through ShowWhole(): a send rate of 255 read from the device shows as "255" in a
// field that takes two typed digits, the user cannot type a fourth character into it, and can
// still delete from it.
class TypingLimit final : public QValidator {
    Q_OBJECT

  public:
    // Installs itself as the validator of `edit` (which owns it).
    TypingLimit(int maxLength, QLineEdit& edit);

    // Acceptable when `input` has at most MaxLength() characters, or no more than the text last
    // accepted; Invalid otherwise. Records an accepted length.
    State validate(QString& input, int& pos) const override;

    int MaxLength() const { return m_maxLength; }

    // Sets the text of `edit` as the program's own: shown whole, whatever its length and the
    // edit's typing limit (if it has one).
    static void ShowWhole(QLineEdit& edit, const QString& text);

  private:
    int m_maxLength;
    mutable qsizetype m_acceptedLength = 0;
    bool m_programText = false;
};

}  // namespace app
