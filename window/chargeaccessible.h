// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class ChargeLabel;

// The charge label as a screen reader sees it: a notification named by the
// sentence spoken when a charge is shown. Orca builds a notification's braille
// line from the static texts inside it, leaving out any that repeat its name or
// a part of it, and speaks the names of those texts after its own. So inside is
// one static text without a name, whose text gives the charge on its own terms
// ("Charge: $2.22"): shown in braille, and the speech stays the sentence alone.
class ChargeAccessible : public QAccessibleWidget
{
public:
    explicit ChargeAccessible(ChargeLabel *label);
    ~ChargeAccessible() override;
    ChargeAccessible(const ChargeAccessible &) = delete;
    ChargeAccessible &operator=(const ChargeAccessible &) = delete;

    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override;

private:
    QAccessible::Id m_chargeText;
};
