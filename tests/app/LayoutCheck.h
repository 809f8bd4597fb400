// Whether the window's pages are laid out so that every text can be read: no label cut (its text
// wider than its box, or a wrapped text taller), none over its field, and no two controls of a
// page over each other. Used by the window tests on every platform and font.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <vector>

namespace apptest {

// What is wrong with the layout of `pages`' pages, one sentence each; empty when nothing is.
inline std::vector<std::string> LayoutProblems(const QTabWidget& pages) {
    std::vector<std::string> problems;
    const auto name = [](const QWidget* widget) { return widget->objectName().toStdString(); };
    for (int index = 0; index < pages.count(); ++index) {
        const QWidget* page = pages.widget(index);
        QList<QWidget*> controls;
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
                qobject_cast<QComboBox*>(child) || qobject_cast<QCheckBox*>(child)) {
                controls.append(child);
            }
        }
        for (const QWidget* control : controls) {
            const auto* label = qobject_cast<const QLabel*>(control);
            if (label == nullptr) continue;
            const QFontMetrics metrics(label->font());
            const QRect box = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(box.width()) > label->height()) {
                    problems.push_back(name(label) + " is cut: its text needs more lines");
                }
            } else {
                for (const QString& line : label->text().split('\n')) {
                    if (metrics.horizontalAdvance(line) > box.width()) {
                        problems.push_back(name(label) + " is cut: \"" + line.toStdString() +
                                           "\" is wider than its box");
                    }
                }
                if (metrics.height() * label->text().count('\n') + metrics.height() >
                    box.height()) {
                    problems.push_back(name(label) + " is cut: its text is taller than its box");
                }
            }
        }
        for (qsizetype first = 0; first < controls.size(); ++first) {
            for (qsizetype second = first + 1; second < controls.size(); ++second) {
                if (controls[first]->geometry().intersects(controls[second]->geometry())) {
                    problems.push_back(name(controls[first]) + " overlaps " +
                                       name(controls[second]));
                }
            }
        }
    }
    return problems;
}

}  // namespace apptest
