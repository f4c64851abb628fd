// SPDX-License-Identifier: MIT
#include "chargeaccessible.h"

#include "chargelabel.h"

#include <QPointer>

namespace {

// The charge as text, for reading rather than hearing: no name, no
// description, no caret and no selection.
class ChargeText : public QAccessibleInterface, public QAccessibleTextInterface
{
public:
    // Holds the label through a QPointer, which turns null when the label is deleted; every method
    // below then falls back to empty or null answers.
    explicit ChargeText(ChargeLabel *label) : m_label(label) {}

    // The text is valid only while its label lives, so the cache can drop it once the label has
    // gone.
    [[nodiscard]] bool isValid() const override { return !m_label.isNull(); }
    [[nodiscard]] QObject *object() const override { return nullptr; }
    // Borrowed from the label's interface, and null once the label is gone.
    [[nodiscard]] QWindow *window() const override
    {
        const QAccessibleInterface *shown = label();
        return shown ? shown->window() : nullptr;
    }

    [[nodiscard]] QAccessibleInterface *childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    // The label's interface is the parent, matching ChargeAccessible::child(0) on the way down.
    [[nodiscard]] QAccessibleInterface *parent() const override { return label(); }
    [[nodiscard]] QAccessibleInterface *child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface * /*child*/) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text /*t*/) const override { return {}; }
    void setText(QAccessible::Text /*t*/, const QString & /*text*/) override {}
    // The text takes the label's whole area, which is why ChargeAccessible::childAt hands any
    // point inside the label to it.
    [[nodiscard]] QRect rect() const override
    {
        const QAccessibleInterface *shown = label();
        return shown ? shown->rect() : QRect();
    }

    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }

    // Hidden whenever the label is hidden, and also when the label no longer exists.
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        const QAccessibleInterface *shown = label();
        state.invisible = !shown || shown->state().invisible;
        state.offscreen = shown && shown->state().offscreen;
        return state;
    }

    // Only the text interface is offered; the interface types it does not implement get null.
    [[nodiscard]] void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
    }

    // No selection exists, so both offsets are -1 for any index.
    void selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = -1;
    }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}

    // A reversed range gives nothing, and mid clips a range past the end: with "Charge: $2.22",
    // text(8, 20) gives "$2.22".
    [[nodiscard]] QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return chargeText().mid(startOffset, endOffset - startOffset);
    }

    // Counts the whole sentence, prefix included, so offsets agree with text(start, end).
    [[nodiscard]] int characterCount() const override { return static_cast<int>(chargeText().size()); }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint & /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

    // The text carries no attributes, so one run without any covers all of it.
    [[nodiscard]] QString attributes(int /*offset*/, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The label's interface is looked up on each call rather than kept, and callers treat a null
    // result as the label being gone.
    [[nodiscard]] QAccessibleInterface *label() const
    {
        return QAccessible::queryAccessibleInterface(m_label);
    }

    // Empty until the first charge, so a screen reader never shows a bare prefix with no amount.
    [[nodiscard]] QString chargeText() const
    {
        const QString charge = m_label ? m_label->text() : QString();
        return charge.isEmpty() ? QString() : ChargeLabel::tr("Charge: %1").arg(charge);
    }

    QPointer<ChargeLabel> m_label;
};

} // namespace

// Qt's accessibility cache holds the text's interface from here on, and the
// destructor deletes it through the cache: the analyser sees neither.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
ChargeAccessible::ChargeAccessible(ChargeLabel *label)
    : QAccessibleWidget(label, QAccessible::Notification),
      m_chargeText(QAccessible::registerAccessibleInterface(new ChargeText(label)))
{}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

ChargeAccessible::~ChargeAccessible() { QAccessible::deleteAccessibleInterface(m_chargeText); }

// Index 0 is the only child. It is fetched from Qt's cache by its id on each call, so the label's
// interface holds no pointer of its own.
QAccessibleInterface *ChargeAccessible::child(int index) const
{
    return index == 0 ? QAccessible::accessibleInterface(m_chargeText) : nullptr;
}

// A null child never matches, so it gets -1.
int ChargeAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child == QAccessible::accessibleInterface(m_chargeText) ? 0 : -1;
}

// Any point inside the label belongs to its one child, since the child covers the same area.
QAccessibleInterface *ChargeAccessible::childAt(int x, int y) const
{
    return rect().contains(x, y) ? child(0) : nullptr;
}
