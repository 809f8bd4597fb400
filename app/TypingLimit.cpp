// A validator that limits typing, not the field's content.
#include "app/TypingLimit.h"

#include <QLineEdit>

namespace app {

TypingLimit::TypingLimit(int maxLength, QLineEdit& edit)
    : QValidator(&edit), m_maxLength(maxLength) {
    m_acceptedLength = edit.text().size();
    edit.setValidator(this);
}

QValidator::State TypingLimit::validate(QString& input, int& /*pos*/) const {
    // A longer text set by the program must count as accepted: QLineEdit undoes a refused edit
    // only when the text before it was acceptable.
    if (m_programText || input.size() <= m_maxLength || input.size() <= m_acceptedLength) {
        m_acceptedLength = input.size();
        return Acceptable;
    }
    return Invalid;
}

void TypingLimit::ShowWhole(QLineEdit& edit, const QString& text) {
    auto* limit = qobject_cast<TypingLimit*>(const_cast<QValidator*>(edit.validator()));
    if (limit != nullptr) limit->m_programText = true;
    edit.setText(text);
    if (limit != nullptr) {
        limit->m_programText = false;
        limit->m_acceptedLength = text.size();
    }
}

}  // namespace app
