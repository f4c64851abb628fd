// SPDX-License-Identifier: MIT
#include "decimalkeyfilter.h"

#include "figurebox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

bool DecimalKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's decimal key arrives as a period or a comma depending on the layout, and
        // either one becomes the locale's separator.
        const bool keypadDecimal = key->modifiers().testFlag(Qt::KeypadModifier)
            && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma);
        // With Num Lock off the same key is Delete and carries no text.
        if (auto *edit = qobject_cast<QLineEdit *>(watched);
            edit && keypadDecimal && !key->text().isEmpty()) {
            // A FigureBox goes through typeText so that replacing a large selection keeps its own
            // undo history small.
            if (auto *box = qobject_cast<FigureBox *>(edit))
                box->typeText(QLocale().decimalPoint());
            else
                edit->insert(QLocale().decimalPoint());
            // Consuming the event stops the line edit from also inserting the layout's character.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
