// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "chargeaccessible.h"
#include "chargelabel.h"
#include "lineeditaccessible.h"
#include "linewidget.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

bool isLine(const QAccessibleInterface *child)
{
    return child && qobject_cast<const LineWidget *>(child->object());
}

// A plain widget whose children, as a screen reader sees them, leave out the
// lines drawn on it: they are pictures without meaning of their own.
class WidgetWithoutLines : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    [[nodiscard]] int childCount() const override { return static_cast<int>(children().size()); }

    [[nodiscard]] QAccessibleInterface *child(int index) const override { return children().value(index); }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        return static_cast<int>(children().indexOf(child));
    }

private:
    [[nodiscard]] QList<QAccessibleInterface *> children() const
    {
        QList<QAccessibleInterface *> shown;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index)
            if (QAccessibleInterface *child = QAccessibleWidget::child(index); !isLine(child))
                shown.append(child);
        return shown;
    }
};

// Qt asks for each class of an object, the most derived first, so the charge
// label is met by its own name, a line edit of any class by the name of
// QLineEdit, and any other widget only where no class of its own has an
// interface.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1StringView(ChargeLabel::staticMetaObject.className()))
        return new ChargeAccessible(static_cast<ChargeLabel *>(widget));
    if (className == QLatin1StringView(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit *>(widget));
    if (className == QLatin1StringView(QWidget::staticMetaObject.className()))
        return new WidgetWithoutLines(widget);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
}
